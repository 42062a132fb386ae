#pragma once
// The Nortel status bar FormLogVYLNORTEL: a small borderless topmost window, shown without
// activation, with the icons ImgEtat(1) (not ready) and ImgEtat(3) (logged on). It follows
// the NortelStatusBar logic and hands it the mouse: drags, docking and clicks. A right click
// asks for the agent menu, as on the standard bar.
#include <QString>
#include <QWidget>
#include <array>

class QLabel;

namespace dalvora::agent {

class NortelStatusBar;

class FormLogVYLNORTEL : public QWidget {
    Q_OBJECT
public:
    // appPath: the program folder, whose "jpg" folder holds the pictures.
    FormLogVYLNORTEL(NortelStatusBar& logic, QString appPath, QWidget* parent = nullptr);

    // Index 1 or 3.
    QLabel* ImgEtat(int index) const;

Q_SIGNALS:
    void menuRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void applyGeometry();
    void applyIcon(int index);
    void applyPointers();
    void bringToFront();

    NortelStatusBar& m_logic;
    QString m_appPath;
    QLabel* m_notReady = nullptr;
    QLabel* m_connected = nullptr;
};

} // namespace dalvora::agent
