#include "panel/notices/desktop_notices.h"

#include <QColor>
#include <QCursor>
#include <QIcon>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QRect>
#include <QRectF>
#include <QSystemTrayIcon>

#include <memory>
#include <utility>

namespace {

// How long a balloon stays; Windows 10 and later keep it in the action
// centre afterwards on their own terms.
constexpr int BALLOON_MSECS = 10000;

void fill_rounded(QPainter& painter, const QRectF& rect, qreal radius, const char* colour)
{
    painter.setBrush(QColor(colour));
    painter.drawRoundedRect(rect, radius, radius);
}

// The pill of korvel.ico (packaging/korvel.svg, drawn on its 64-unit grid),
// at whatever size the notification area or a balloon asks for: Qt for
// Windows reads no SVG, and a drawing needs no file beside the exe nor
// leaves Qt to scale a pixmap of the wrong size.
class PillIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->translate(rect.topLeft());
        painter->scale(rect.width() / 64.0, rect.height() / 64.0);
        painter->setPen(QPen(QColor("#6b7487"), 2));
        fill_rounded(*painter, QRectF(3, 17, 58, 30), 15, "#262b35");
        painter->setPen(Qt::NoPen);
        fill_rounded(*painter, QRectF(10, 21, 44, 3), 1.5, "#3d4452");
        fill_rounded(*painter, QRectF(16, 31, 6, 10), 1.5, "#ff4d4d");
        fill_rounded(*painter, QRectF(25, 27, 6, 14), 1.5, "#00e676");
        fill_rounded(*painter, QRectF(34, 29, 6, 12), 1.5, "#17c0eb");
        fill_rounded(*painter, QRectF(43, 33, 6, 8), 1.5, "#7158e2");
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PillIconEngine; }
};

// The notification area: an icon while notices are on, its menu the
// panel's, and each alert a balloon from it (a toast on Windows 10 and
// later). One icon has one balloon at a time, so a new alert replaces the
// one shown.
class TrayNotices final : public DesktopNotices {
public:
    explicit TrayNotices(PanelMenuOpener open_menu)
        : open_menu(std::move(open_menu))
    {
    }

    void set_enabled(bool on) override
    {
        if (!on) {
            // Hidden rather than deleted: this may run from the icon's own
            // menu, inside its click's signal.
            if (tray)
                tray->hide();
            return;
        }
        if (!QSystemTrayIcon::isSystemTrayAvailable())
            return;
        if (!tray)
            tray = make_tray();
        tray->show();
    }

    void tell(const DesktopNotice& notice) override
    {
        if (!tray || !tray->isVisible())
            return;
        tray->showMessage(notice.summary, notice.body, tray->icon(), BALLOON_MSECS);
    }

private:
    std::unique_ptr<QSystemTrayIcon> make_tray()
    {
        auto icon = std::make_unique<QSystemTrayIcon>(QIcon(new PillIconEngine));
        icon->setToolTip(QStringLiteral("Korvel"));
        QObject::connect(icon.get(), &QSystemTrayIcon::activated, icon.get(),
                         [this](QSystemTrayIcon::ActivationReason reason) { activated(reason); });
        return icon;
    }

    // Both buttons open the menu, as the panel's own right click does:
    // the icon has nothing else to offer.
    void activated(QSystemTrayIcon::ActivationReason reason)
    {
        bool click = reason == QSystemTrayIcon::Context || reason == QSystemTrayIcon::Trigger;
        if (click && open_menu)
            open_menu(QCursor::pos());
    }

    PanelMenuOpener open_menu;
    std::unique_ptr<QSystemTrayIcon> tray;
};

} // namespace

std::unique_ptr<DesktopNotices> make_desktop_notices(PanelMenuOpener open_menu)
{
    return std::make_unique<TrayNotices>(std::move(open_menu));
}
