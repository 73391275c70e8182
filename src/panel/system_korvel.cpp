#include "panel/system_korvel.h"

#include "panel/glass_container.h"
#include "panel/ui_scale.h"
#include "panel/native_window.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

std::unique_ptr<SystemStats> or_platform_stats(std::unique_ptr<SystemStats> stats)
{
    return stats ? std::move(stats) : make_system_stats();
}

std::unique_ptr<WallClock> or_system_clock(std::unique_ptr<WallClock> clock)
{
    return clock ? std::move(clock) : std::make_unique<SystemWallClock>();
}

// The stored window level; a text that names none counts as "normal".
WindowLevel stored_level(const ConfigManager& cfg)
{
    return parse_window_level(cfg.get_text(keys::WINDOW_LEVEL)).value_or(WindowLevel::NORMAL);
}

} // namespace

SystemKorvel::SystemKorvel()
    : SystemKorvel(PanelServices{})
{
}

SystemKorvel::SystemKorvel(PanelServices services)
    : QWidget(nullptr)
    , cfg(services.config_path)
    , old_pos(std::nullopt)
    , stats(or_platform_stats(std::move(services.stats)))
    , clock(or_system_clock(std::move(services.clock)))
    , sampler(*stats, *clock)
{
    init_ui();
    apply_window_flags();
    refresh_layout();
    init_logic();
    load_position();
}

SystemKorvel::~SystemKorvel()
{
    // Blocks of switched-off modules and a button outside the row have no
    // parent; deleting a widget that has one is just as safe.
    for (auto& [key, block] : modules)
        delete block.widget;
    delete settings_btn;
}

int SystemKorvel::scale(double value) const
{
    return scale_pixels(cfg, value);
}

void SystemKorvel::init_ui()
{
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_NoSystemBackground, true);

    main_layout = new QHBoxLayout(this);
    main_layout->setContentsMargins(0, 0, 0, 0);

    container = new GlassContainer(cfg, this);

    inner_layout = new QHBoxLayout(container);
    inner_layout->setContentsMargins(scale(20), scale(8), scale(20), scale(8));
    inner_layout->setSpacing(0);

    main_layout->addWidget(container);

    settings_btn = new QPushButton(QStringLiteral("\u2699"));
    settings_btn->setCursor(Qt::PointingHandCursor);
    connect(settings_btn, &QPushButton::clicked, this, &SystemKorvel::show_menu);
    settings_btn->hide();
    const int hit = scale(44);
    settings_btn->setFixedSize(hit, hit);
    apply_settings_button_style();

    apply_styles();
}

void SystemKorvel::apply_settings_button_style()
{
    const int hit = scale(44);
    // Floor division: the side is never negative, so plain division floors.
    const int radius = hit / 2;
    const int icon_size = scale(18);
    settings_btn->setStyleSheet(
        QStringLiteral("QPushButton { background: transparent; border: none; "
                       "color: rgba(255,255,255,200); font-size: %1px; border-radius: %2px; } "
                       "QPushButton:hover { background: rgba(255,255,255,10); } "
                       "QPushButton:pressed { background: rgba(255,255,255,16); }")
            .arg(icon_size)
            .arg(radius));
}

void SystemKorvel::apply_window_flags()
{
    const WindowLevel level = stored_level(cfg);
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::Tool;
    if (level == WindowLevel::TOP)
        flags |= Qt::WindowStaysOnTopHint;
    const QRect geometry_before = geometry();
    setWindowFlags(flags);
    setGeometry(geometry_before);
    show();
    WinZOrder::apply(native_window_of(*this), level);
}

void SystemKorvel::apply_window_level()
{
    WinZOrder::apply(native_window_of(*this), stored_level(cfg));
}

void SystemKorvel::on_layout_changed()
{
    const int hit = scale(44);
    settings_btn->setFixedSize(hit, hit);
    apply_settings_button_style();
    refresh_layout();
}

void SystemKorvel::enterEvent(QEnterEvent*)
{
    settings_btn->show();
}

void SystemKorvel::leaveEvent(QEvent*)
{
    settings_btn->hide();
}
