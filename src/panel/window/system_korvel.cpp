#include "panel/window/system_korvel.h"

#include "panel/backdrop/glass_container.h"
#include "panel/notices/alert_notices.h"
#include "panel/figures/block_accessibility.h"
#include "panel/figures/module_row.h"
#include "panel/window/details_hover.h"
#include "panel/window/fullscreen_filter.h"
#include "panel/window/native_window.h"
#include "panel/window/placement.h"
#include "panel/ui_scale.h"
#include "platform/autostart.h"
#include "platform/pointer_passage.h"
#include "settings/config_manager.h"
#include "settings/readings.h"
#include "stats/module_table.h"
#include "ui/panel_menu.h"
#include "ui/settings_dialog.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <utility>

namespace {

// The level the panel stacks at: a stored text that names none of the three
// stacks as "normal".
WindowLevel stacking_level(const ConfigManager& cfg)
{
    return stored_window_level(cfg).value_or(WindowLevel::NORMAL);
}

StackingLevel stacking_of(WindowLevel level)
{
    switch (level) {
    case WindowLevel::BOTTOM:
        return StackingLevel::BOTTOM;
    case WindowLevel::TOP:
        return StackingLevel::TOP;
    case WindowLevel::NORMAL:
        break;
    }
    return StackingLevel::NORMAL;
}

void bring_to_front(QWidget& window)
{
    window.showNormal();
    window.raise();
    window.activateWindow();
}

} // namespace

SystemKorvel::SystemKorvel(ConfigManager& cfg, FigureSet& figures,
                           std::unique_ptr<FullscreenWatch> full_screen)
    : QWidget(nullptr)
    , cfg(cfg)
    , placement(std::make_unique<Placement>(*this, cfg))
    , sampler(figures)
    , alerts(cfg)
    , notices(std::make_unique<AlertNotices>(
          cfg, make_desktop_notices([this](QPoint position) { show_menu_at(position); })))
    , stacking(make_window_stacking())
    , pointer_passage(make_pointer_passage())
{
    details_hover = new DetailsHover(*this, cfg, sampler.history(), figures, alerts);
    init_ui();
    // The flags come before anything makes the native window, which would
    // otherwise be made with a frame whose margins shift the placement.
    set_level_flags();
    refresh_layout();
    init_logic();
    // Sized and placed before the window is first shown, so that it never
    // shows, even for a moment, at the screen's corner.
    placement->load_position();
    show_at_own_size(*this);
    apply_window_level();
    fullscreen =
        std::make_unique<FullscreenFilter>(std::move(full_screen), [this] { follow_fullscreen(); });
    fullscreen->watch().watch(native_window_of(*this));
    follow_fullscreen();
}

SystemKorvel::~SystemKorvel()
{
    // The hover reads the sampler, which goes before the panel's children.
    delete details_hover;
    row.reset();
    // A button outside the row has no parent; deleting a widget that has
    // one is just as safe.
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

    auto* main_layout = new QHBoxLayout(this);
    main_layout->setContentsMargins(0, 0, 0, 0);
    // The panel's size is the width formula's, set by every rebuild. Qt's
    // default constraint would also hold the window at the row's minimum
    // size: a rebuild could not shrink the panel below the old row, and a
    // gear a pixel taller than the rounded height would stretch it.
    main_layout->setSizeConstraint(QLayout::SetNoConstraint);

    container = new GlassContainer(cfg, this);

    auto* inner_layout = new QHBoxLayout(container);
    inner_layout->setContentsMargins(scale(20), scale(8), scale(20), scale(8));
    inner_layout->setSpacing(0);

    main_layout->addWidget(container);

    settings_btn = new QPushButton(QStringLiteral("\u2699"));
    settings_btn->setObjectName(QStringLiteral("SettingsButton"));
    settings_btn->setCursor(Qt::PointingHandCursor);
    connect(settings_btn, &QPushButton::clicked, this, &SystemKorvel::show_menu);
    settings_btn->hide();
    const int hit = scale(44);
    settings_btn->setFixedSize(hit, hit);
    apply_settings_button_style();
    expose_panel(*this, *settings_btn);
    row = std::make_unique<ModuleRow>(cfg, *inner_layout, *settings_btn);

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

bool SystemKorvel::set_level_flags()
{
    const WindowLevel level = stacking_level(cfg);
    Qt::WindowFlags flags = Qt::FramelessWindowHint | Qt::Tool;
    if (level == WindowLevel::TOP)
        flags |= Qt::WindowStaysOnTopHint;
    // An empty input region on X11, a transparent layered window on Windows.
    if (clicks_pass_through())
        flags |= Qt::WindowTransparentForInput;
    // Pinned to the desktop on X11, the panel is a desktop window to the
    // window manager: one that stays below the others and that "show
    // desktop" leaves on screen. A manager reads the type when it takes a
    // window on; Qt makes the native window afresh when the stays-on-bottom
    // flag comes or goes, and gives the new one the type set beforehand.
    const bool desktop = level == WindowLevel::BOTTOM && window_types_apply();
    const bool retype = desktop != has_desktop_window_type(*this);
    if (desktop)
        flags |= Qt::WindowStaysOnBottomHint;
    const QRect geometry_before = geometry();
    if (retype)
        set_desktop_window_type(*this, desktop);
    setWindowFlags(flags);
    setGeometry(geometry_before);
    return retype;
}

bool SystemKorvel::clicks_pass_through() const
{
    return second_start_heard && is_on(cfg, SettingKey::CLICK_THROUGH);
}

void SystemKorvel::set_second_start_heard(bool heard)
{
    const bool passed_through = clicks_pass_through();
    second_start_heard = heard;
    if (open_dialog)
        open_dialog->set_second_start_heard(heard);
    if (clicks_pass_through() != passed_through)
        apply_window_flags();
}

void SystemKorvel::apply_window_flags()
{
    // No pointer reaches a pill that clicks pass through: nothing would take
    // the gear or a card away again.
    if (clicks_pass_through()) {
        details_hover->dismiss();
        settings_btn->hide();
    }
    const bool retyped = set_level_flags();
    if (!stood_aside) {
        show_shaped();
        // Shown afresh, a window comes up in front of the others; one that
        // was pinned to the desktop keeps its place behind them.
        if (retyped && stacking_level(cfg) == WindowLevel::NORMAL)
            lower_once_mapped(*this);
    }
    apply_window_level();
    if (fullscreen) {
        fullscreen->watch().watch(native_window_of(*this));
        follow_fullscreen();
    }
}

void SystemKorvel::follow_fullscreen()
{
    const bool aside =
        is_on(cfg, SettingKey::HIDE_FULLSCREEN) && fullscreen->watch().fullscreen_on_pill_screen();
    if (aside == stood_aside)
        return;
    stood_aside = aside;
    if (aside) {
        details_hover->dismiss();
        settings_btn->hide();
        hide();
        return;
    }
    show_shaped();
    apply_window_level();
}

void SystemKorvel::show_shaped()
{
    show_at_own_size(*this);
    if (!clicks_pass_through()) {
        // Where the frame outlived the change, it would go on passing the
        // pointer through.
        if (std::exchange(frames_opened, false))
            pointer_passage->open_frames(native_window_of(*this), false);
        return;
    }
    once_mapped(*this, [this](QWidget&) {
        if (!clicks_pass_through())
            return;
        pointer_passage->open_frames(native_window_of(*this), true);
        frames_opened = true;
    });
}

void SystemKorvel::apply_window_level()
{
    // On Windows the stacking call shows the window as well.
    if (stood_aside)
        return;
    stacking->apply(native_window_of(*this), stacking_of(stacking_level(cfg)));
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

void SystemKorvel::refresh_layout()
{
    // The card's block is about to go.
    details_hover->dismiss();
    const int width = row->rebuild();
    resize(width, scale(BASE_HEIGHT));
    apply_styles();
    container->update();
    apply_window_level();
    watch_blocks();
}

void SystemKorvel::watch_blocks()
{
    row->for_each_placed_block([this](QWidget& block, const ModuleDescriptor& module) {
        details_hover->watch_block(block, module);
    });
}

void SystemKorvel::apply_styles()
{
    // One-pass arg(): a setting text holding "%2" must not take a later slot.
    const QString txt = QString::fromStdString(text_setting(cfg, SettingKey::TEXT_COLOR));
    const int title_size = scale(12);
    const int value_size = scale(11);
    const int bar_radius = scale(2);

    setStyleSheet(
        QStringLiteral(
            "QLabel { color: %1; font-family: 'Segoe UI Variable Display', 'Segoe UI'; "
            "background: transparent; } "
            "QLabel#Title { font-weight: 700; font-size: %2px; } "
            "QLabel#Value { font-weight: 400; font-size: %3px; color: rgba(255,255,255,200); } "
            "QProgressBar { background: rgba(255,255,255,14); border: none; border-radius: %4px; }")
            .arg(txt, QString::number(title_size), QString::number(value_size),
                 QString::number(bar_radius)));
    row->apply_bar_styles();
    row->hold_value_labels(scale(BASE_HEIGHT));
    // Blocks built afresh come without the look.
    if (alerts.any_active())
        row->show_alerts(alerts);
    container->update();
}

void SystemKorvel::apply_alert_settings()
{
    alerts.reload_rules();
    notices->reload();
    if (alerts.any_active())
        row->show_alerts(alerts);
}

void SystemKorvel::init_logic()
{
    auto* timer = new QTimer(this);
    timer->setObjectName(QStringLiteral("TickTimer"));
    connect(timer, &QTimer::timeout, this, &SystemKorvel::update_stats);
    timer->start(1000);
    QTimer::singleShot(100, this, &SystemKorvel::update_stats);
}

void SystemKorvel::update_stats()
{
    const StatsSample& sample = sampler.take_sample(cfg);
    // The look first, so that a screen reader hears the figure and its
    // alert in one notification.
    const AlertState::Clock::time_point now = AlertState::Clock::now();
    if (alerts.update(sample, now))
        row->show_alerts(alerts);
    notices->tell_news(alerts, now);
    row->show(sample);
    details_hover->refresh();
}

void SystemKorvel::mousePressEvent(QMouseEvent* event)
{
    // A press may start a drag: no card shows while one is under way.
    details_hover->dismiss();
    placement->press(*event);
}

void SystemKorvel::mouseMoveEvent(QMouseEvent* event)
{
    placement->move(*event);
}

void SystemKorvel::mouseReleaseEvent(QMouseEvent*)
{
    placement->end_drag();
}

void SystemKorvel::contextMenuEvent(QContextMenuEvent*)
{
    // Where the platform opens the menu at the right press (X11), the menu
    // takes the release, so a left drag under way ends here, as its release
    // would have ended it. Where it opens at the release (Windows), the
    // release has already ended the drag and this finds none.
    placement->end_drag();
    show_menu();
}

void SystemKorvel::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LanguageChange || !row)
        return;
    expose_panel(*this, *settings_btn);
    row->show(sampler.last_sample());
}

void SystemKorvel::show_menu()
{
    // Anchored at the button's bottom-left corner, not at the pointer, so a
    // right click and a button click open the menu in the same place.
    show_menu_at(settings_btn->mapToGlobal(QPoint(0, settings_btn->height())));
}

void SystemKorvel::show_menu_at(QPoint position)
{
    switch (run_panel_menu(this, position)) {
    case MenuChoice::SETTINGS:
        open_settings_dialog();
        break;
    case MenuChoice::EXIT:
        QApplication::quit();
        break;
    case MenuChoice::NONE:
        break;
    }
}

void SystemKorvel::open_settings()
{
    if (open_dialog) {
        bring_to_front(*open_dialog);
        return;
    }
    // The menu's own run ends once the dialog's does; it then reports no
    // choice.
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    open_settings_dialog();
}

void SystemKorvel::open_settings_dialog()
{
    // Made afresh for every opening; QPointer because the panel owns the
    // dialog too and may already have taken it down when the run returns.
    open_dialog = new SettingsDialog(
        cfg, [this](const ModuleDescriptor& module) { return sampler.unavailable_reason(module); },
        make_autostart(
            QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString(),
            QDir::toNativeSeparators(QDir::currentPath()).toStdString()),
        this);
    QPointer<SettingsDialog> dialog = open_dialog;
    dialog->set_second_start_heard(second_start_heard);
    connect(dialog, &SettingsDialog::style_updated, this, &SystemKorvel::apply_styles);
    connect(dialog, &SettingsDialog::layout_updated, this, &SystemKorvel::on_layout_changed);
    connect(dialog, &SettingsDialog::level_updated, this, &SystemKorvel::apply_window_flags);
    connect(dialog, &SettingsDialog::alerts_updated, this, &SystemKorvel::apply_alert_settings);
    // Once the run has shown it: a start from elsewhere may have left
    // another window in front.
    QTimer::singleShot(0, dialog, [dialog] { bring_to_front(*dialog); });
    dialog->exec();
    delete dialog.data();
}
