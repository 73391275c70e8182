#include "panel/system_korvel.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    SystemKorvel panel;
    panel.show();
    return app.exec();
}
