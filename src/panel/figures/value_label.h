#pragma once

#include <QLabel>

// A module's value label: a QLabel like any other, named and styled by the
// panel's style sheet, whose paint leaves out the frame pass where there is
// nothing for it to paint (no frame, no frame width, plain text). Through
// the style sheet style that pass looks up the label's rules and fills its
// background with transparency, a quarter of the label's paint, at every
// tick that changes the figure.
class ValueLabel : public QLabel {
    Q_OBJECT

public:
    explicit ValueLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool plain_text_without_frame() const;
};
