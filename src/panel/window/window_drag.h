#pragma once

#include <QObject>
#include <QPoint>

#include <optional>

// Dragging a window with the left mouse button. It knows where the pointer
// was at the last press or move (the anchor); the window moves by how far
// the pointer has gone since. The panel owns it as a child object named
// "PanelDrag".
class WindowDrag : public QObject {
    Q_OBJECT

public:
    explicit WindowDrag(QObject* parent);

    // A left press starts a drag at the pointer's global position; other
    // buttons leave the drag as it is.
    void press(Qt::MouseButton button, QPoint global);
    // How far the window moves for the pointer now at `global`: none when
    // no drag is on or the window is locked in place.
    std::optional<QPoint> move(QPoint global, bool locked);
    // Ends the drag (any button's release does); whether a drag was on and
    // the window is free to move, so that its place is to be stored.
    bool release(bool locked);

private:
    std::optional<QPoint> anchor_;
};
