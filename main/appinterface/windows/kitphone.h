#pragma once
// A phone picture of the kit: clickable, with a thin border while the button is down; its
// colour follows the state of its line.
#include <QWidget>

namespace dalvora::appinterface {

class KitData;

class KitPhone : public QWidget {
    Q_OBJECT
public:
    // line 0: the agent's own phone, drawn and never clicked.
    KitPhone(const KitData& kit, int line, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {48, 48}; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QColor colour() const;

    const KitData& m_data;
    int m_line;
    bool m_pressed = false;
};

} // namespace dalvora::appinterface
