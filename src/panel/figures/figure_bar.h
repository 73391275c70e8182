#pragma once

#include <QColor>
#include <QProgressBar>
#include <QString>

#include <optional>

// A module's bar: a QProgressBar whose look comes from style sheets, the
// panel's "QProgressBar" rule for the groove and the row's chunk rule for
// the filled part. It paints both itself, with the very fills the style
// sheet style makes of those rules, so the pixels are the style's own; the
// style would look up its rules, work out the bar's text and build its
// option at every paint. A bar whose rules it cannot read for certain is
// left to the style.
class FigureBar : public QProgressBar {
    Q_OBJECT

public:
    explicit FigureBar(QWidget* parent = nullptr);

    // What the chunk rule fills the filled part with.
    struct Chunk {
        bool filled = false; // the style fills nothing where this is false
        QColor colour; // may be invalid: the style fills with it all the same
        int radius = 0;
    };

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    // Whether the bar fills from the left, has no text and a range to fill.
    bool plain_bar() const;
    // The filled part's width, as the style sheet style works it out.
    int filled_width() const;
    const std::optional<Chunk>& chunk_rule();

    QString sheet_read;
    std::optional<Chunk> chunk;
};
