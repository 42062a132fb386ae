#pragma once
// The frame shared by the two wallboards: nine pieces over a see-through background, the
// close button, moving by the pieces, resizing from the revealed edges, and the hover reveal.
// The pieces and the button are made the first time the window shows or one of them is asked
// for; the frame's layout follows the window's size from the start.
#include "queues/wallboardframe.h"

#include <QWidget>
#include <array>

class QLabel;

namespace dalvora::queues {

class WallboardWindow : public QWidget {
    Q_OBJECT
public:
    WallboardWindow(const platform::Clock& clock, const foundation::Durations& durations, int minWidthTwips,
                    QWidget* parent = nullptr);

    QLabel* piece(FramePiece p) const { return (ensureFrame(), m_pieces[std::size_t(p)]); }
    QLabel* BtnClose() const { return (ensureFrame(), m_close); }
    const FrameLayout& frame() const { return m_layout; }
    FrameHover& hover() { return m_hover; }
    bool revealed() const { return m_hover.revealed(); }

    // Shown above the others without taking the focus, or hidden.
    void showTopmost(bool shown);
    // The window's geometry, twips (15 to the pixel).
    void setGeometryTwips(const QRect& twips);
    QRect geometryTwips() const;
    // The frame relayout, then the owner's content, then the shape.
    void relayout();
    void setVisible(bool visible) override;

Q_SIGNALS:
    void closeClicked();

protected:
    // The owner's content against the frame's bottom limit, and its geometry written.
    virtual void layoutContent() = 0;
    // Content widgets are brought above the frame pieces, which are made first.
    void addContent(QWidget* widget);
    void ensureFrame() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void setBackground(bool revealed);
    void buildFrame();
    void placeFrame();

    std::array<QLabel*, kFramePieces> m_pieces{};
    QLabel* m_close = nullptr;
    FrameHover m_hover;
    FrameLayout m_layout;
    bool m_backgroundPress = false; // the button went down on the background, not to size the window
    QPoint m_grabOffset;
    QRect m_placedTwips;
    QRect m_placedPixels;
};

} // namespace dalvora::queues
