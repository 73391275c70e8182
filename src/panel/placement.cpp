#include "panel/system_korvel.h"

#include <QMouseEvent>

void SystemKorvel::load_position() {}

void SystemKorvel::center_top() {}

void SystemKorvel::mousePressEvent(QMouseEvent*) {}

void SystemKorvel::mouseMoveEvent(QMouseEvent*) {}

void SystemKorvel::mouseReleaseEvent(QMouseEvent*) {}
