#pragma once
// The window of one queue: a skinned face (collapsed or expanded) with the queue's name, its
// count and, expanded, its two oldest calls; the hot areas of the face expand, collapse and
// close it, and a double-click on a call row takes the call.
#include <QWidget>
#include <array>

class QLabel;

namespace dalvora::queues {

class QueueWindow;

class FileAttenteWindow final : public QWidget {
    Q_OBJECT
public:
    explicit FileAttenteWindow(QueueWindow& window, QWidget* parent = nullptr);

    QueueWindow& logic() const { return m_window; }
    QLabel* LabACD_barre() const { return m_title; }
    QLabel* NbAtt() const { return m_count; }
    QLabel* Tps_Attente(int row) const { return m_times[std::size_t(row - 1)]; }
    QLabel* Lab_attente(int row) const { return m_callers[std::size_t(row - 1)]; }
    QWidget* Cde_ouvre() const { return m_expand; }
    QWidget* cde_ferme() const { return m_collapse; }
    QWidget* btn_close() const { return m_close; }
    QWidget* btn_close_2() const { return m_close2; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void follow();
    QWidget* hotArea(const char* name, const QRect& twips);

    QueueWindow& m_window;
    QLabel* m_face;
    QLabel* m_title;
    QLabel* m_count;
    std::array<QLabel*, 2> m_times{};
    std::array<QLabel*, 2> m_callers{};
    QWidget* m_expand;
    QWidget* m_collapse;
    QWidget* m_close;
    QWidget* m_close2;
    bool m_placing = false;
};

} // namespace dalvora::queues
