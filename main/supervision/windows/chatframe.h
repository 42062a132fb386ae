#pragma once
// What the chat windows share of their look: borderless and on top, their own title bar that a
// press drags, as a press on their background does, and a width that only their load sets.
#include <QWidget>

class QLabel;

namespace dalvora::supervision {

class ChatFrame : public QWidget {
    Q_OBJECT
public:
    QLabel& title() const { return *m_title; }

protected:
    ChatFrame(const char* name, QWidget* parent);

    int px(int twips) const;
    // The width every resize goes back to: the one the window has now.
    void keepWidth();
    // From resizeEvent: true when the width went back and the layout waits for the next resize.
    bool restoreWidth();

    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    QLabel* const m_title;

private:
    int m_keptWidth = 0;
};

} // namespace dalvora::supervision
