#pragma once
// The skinned frame of the two wallboards: nine pieces laid over a see-through background,
// a close button and the bottom limit of the content. Slow hover moves along the outer part
// of the pieces reveal the background for a while, so that the edges can be taken for
// resizing.
#include <QObject>
#include <QRect>
#include <QTimer>
#include <array>
#include <optional>

namespace dalvora::foundation { struct Durations; }
namespace dalvora::platform { class Clock; }

namespace dalvora::queues {

enum class FramePiece { LeftTop, MidTop, RightTop, LeftMid, MidMid, RightMid, LeftDown, MidDown, RightDown };
inline constexpr int kFramePieces = 9;

inline constexpr quint32 kSeeThroughColour = 0x0000FF; // 0x00BBGGRR: pure red
inline constexpr quint32 kRevealColour = 0xE0E0E0;
inline constexpr int kTwipsPerPixel = 15;            // the layout's reference screen
inline constexpr int kMinHeightTwips = 1200;
inline constexpr int kWallboardMinWidthTwips = 2100;
inline constexpr int kListMinWidthTwips = 3500;

struct FrameLayout {
    std::array<QRect, kFramePieces> pieces; // pixels, in the order of FramePiece
    QRect close;
    int bottomLimit = 0; // content whose bottom is not above it is hidden
    const QRect& piece(FramePiece p) const { return pieces[std::size_t(p)]; }
};

// The frame relayout over a window of that inner size, pixels.
FrameLayout frameLayout(QSize inner);
// The window's size, twips, once the minimum height (1200) and then width are enforced.
QSize frameMinimumSize(QSize twips, int minWidthTwips);

// The hover reveal of one window.
class FrameHover : public QObject {
    Q_OBJECT
public:
    FrameHover(const platform::Clock& clock, const foundation::Durations& durations, QObject* parent = nullptr);

    // A pointer move over a piece other than the centre, position in twips from the piece's
    // top-left corner. True when the window's pointer goes back to the default shape.
    bool hover(FramePiece piece, QPoint twips);
    bool revealed() const { return m_revealed; }
    int NbSurvol() const { return m_hoverCount; }
    const QTimer& Timer_resize() const { return m_timer; }
    // A tick of Timer_resize: see-through again; the timer keeps ticking.
    void tick();

Q_SIGNALS:
    void revealedChanged(bool revealed);

private:
    void setRevealed(bool revealed);

    const platform::Clock& m_clock;
    const foundation::Durations& m_durations;
    QTimer m_timer;
    std::optional<qint64> m_lastHover;
    qint32 m_hoverCount = 0;
    bool m_revealed = false;
};

} // namespace dalvora::queues
