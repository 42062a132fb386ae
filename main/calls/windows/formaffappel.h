#pragma once
// FormaffAppel: the small always-on-top notice naming a call's parties, at the bottom right of
// the screen. It never takes the focus; its label shows the outside text as plain text, and
// its OK button hides it until the next request.
#include <QWidget>

class QLabel;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::calls {

class FormaffAppel : public QWidget {
    Q_OBJECT
public:
    explicit FormaffAppel(const foundation::Texts& texts, QWidget* parent = nullptr);

    QLabel* LabAffAppel() const { return m_label; }
    QPushButton* CdeOk() const { return m_ok; }
    // On top, shown without activation, where it stands and at its size, with that text.
    void showFor(const QString& text);

private:
    // The load's place: against the screen's right edge, 500 twips above its bottom.
    void placeAtBottomRight();

    QLabel* m_label;
    QPushButton* m_ok;
};

} // namespace dalvora::calls
