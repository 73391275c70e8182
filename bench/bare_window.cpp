// The floor to compare the panel with: a bare frameless, translucent Qt
// window with five labels refreshed once a second, and nothing else.
#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint | Qt::Tool);
    window.setAttribute(Qt::WA_TranslucentBackground);
    window.setStyleSheet(
        QStringLiteral("QLabel { color: white; background: rgba(10,10,10,150); }"));
    auto* row = new QHBoxLayout(&window);
    QLabel* labels[5];
    for (QLabel*& label : labels) {
        label = new QLabel(QStringLiteral("--"));
        label->setFixedWidth(90);
        row->addWidget(label);
    }
    int tick = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        ++tick;
        for (QLabel* label : labels)
            label->setText(QString::number(tick % 100) + QLatin1Char('%'));
    });
    timer.start(1000);
    window.resize(674, 60);
    window.show();
    return app.exec();
}
