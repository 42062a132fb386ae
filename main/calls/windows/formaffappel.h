#pragma once
// FormaffAppel: the small always-on-top notice naming a call's parties. It never takes the
// focus; its label shows the outside text as plain text.
#include <QWidget>

class QLabel;

namespace dalvora::calls {

class FormaffAppel : public QWidget {
    Q_OBJECT
public:
    explicit FormaffAppel(QWidget* parent = nullptr);

    QLabel* LabAffAppel() const { return m_label; }
    // On top, shown without activation, where it stands and at its size, with that text.
    void showFor(const QString& text);

private:
    QLabel* m_label;
};

} // namespace dalvora::calls
