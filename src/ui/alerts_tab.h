#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class ConfigManager;
class QFormLayout;
class QVBoxLayout;

// The settings dialog's "Alerts" tab: for each figure that can alert, a
// check box that switches its alert on, the level it alerts at and the
// seconds the figure must stay there; then whether alerts are told on the
// desktop too, and the rows the dialog adds (the alert colour). Its
// controls are named after their settings ("cpu_alert_on",
// "cpu_alert_level", "cpu_alert_seconds", "alert_notify"). Every change
// is stored at once and then announced; a setting the user never changed
// stays out of the file.
class AlertsTab : public QWidget {
    Q_OBJECT

public:
    explicit AlertsTab(ConfigManager& cfg, QWidget* parent = nullptr);

    // Where the dialog adds its rows under the figures'.
    QFormLayout* lower_rows() const { return rows_below; }

signals:
    void alerts_updated();

protected:
    void changeEvent(QEvent* event) override;

private:
    void add_figure_rows();
    void add_notify_box(QVBoxLayout& column);
    void retranslate();

    ConfigManager& cfg;
    QFormLayout* rows_below = nullptr;
    std::vector<std::function<void()>> retranslations;
};
