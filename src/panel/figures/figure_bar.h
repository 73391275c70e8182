#pragma once

#include <QImage>
#include <QProgressBar>
#include <QRect>

#include <optional>
#include <vector>

class QStyleOptionProgressBar;

// A module's bar: a QProgressBar styled by its style sheets like any other,
// that keeps what the style painted. The groove is painted once for the
// bar's size and look, the filled part once at full length; a new value
// cuts the filled part to its length from that, its rounded end moved in
// (where that was seen to match the style's own painting of the value),
// and every paint copies groove and filled part in the order the style
// paints them, so the pixels are the style's own. The style sheet style
// works out its rules and builds its rounded paths anew at every paint,
// which costs many times the copy. A chunk filled otherwise than with one
// colour (a gradient, say) is left to the style: copied layers would blend
// it a shade off. Painting groove and filled part by hand gives the style's
// pixels too, but rasterising their two antialiased outlines at every paint
// costs more than the rest of the bar's paint.
class FigureBar : public QProgressBar {
    Q_OBJECT

public:
    explicit FigureBar(QWidget* parent = nullptr);

protected:
    // QProgressBar's option less its text where no text is shown: it works
    // the text out for every option, at every paint and every new value.
    void initStyleOption(QStyleOptionProgressBar* option) const override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The groove, or the filled part, painted by the style alone on
    // transparent pixels.
    QImage paint_layer(const QStyleOptionProgressBar& option, bool groove) const;
    // The filled part at the current value.
    QImage filled_layer(const QStyleOptionProgressBar& option);
    // The full-length filled part cut to the value's length; none where the
    // part is too short to keep both its rounded ends.
    std::optional<QImage> cut_to_length(const QStyleOptionProgressBar& option) const;
    // Keeps the full-length filled part and where its rounded ends lie.
    void keep_full_length(const QStyleOptionProgressBar& option);
    void forget_layers();
    // Whether copies of the kept layers are the style's own pixels for the
    // bar's chunk rule; the style paints the bar where they are not.
    bool layers_match_style();

    int ratio = 0;
    unsigned int look_state = 0;
    QImage groove;
    QImage filled;
    int filled_value = 0;
    QImage full_length;
    QRect contents; // where the filled part may lie, in device pixels
    int left_end = 0;
    int right_end = 0;
    // For each value, whether its cut matched the style's painting.
    enum class Verdict : unsigned char { UNKNOWN, CUT_MATCHES, STYLE_ONLY };
    static constexpr qint64 MOST_STEPS_KEPT = 1000;
    std::vector<Verdict> verdicts;
    std::optional<bool> one_colour_chunk; // worked out from the sheet once it changes
};
