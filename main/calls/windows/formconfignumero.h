#pragma once
// The speed-dial editor: the label and the number of one entry, confirmed into the speed-dial
// store (which refreshes the dial pad) or dropped. It exists only while it is shown.
#include <QWidget>

class QLabel;
class QLineEdit;
class QToolButton;

namespace dalvora::foundation { class Texts; }
namespace dalvora::history { class SpeedDialStore; }

namespace dalvora::calls {

class FormConfigNumero : public QWidget {
    Q_OBJECT
public:
    // Entry n, prefilled with its whole stored label (never the pad's shortened caption) and
    // the number the pad dials for it.
    FormConfigNumero(history::SpeedDialStore& store, const foundation::Texts& texts, int n, const QString& numberValue,
                     QWidget* parent = nullptr);

    int entry() const { return m_n; }
    QLineEdit* StrTxtName() const { return m_name; }
    QLineEdit* StrTxtTelephone() const { return m_telephone; }
    QToolButton* CdeOk() const { return m_ok; }
    QToolButton* Cde_Annuler() const { return m_cancel; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void confirm();

    history::SpeedDialStore& m_store;
    int m_n;
    QLabel* m_title;
    QLineEdit* m_name;
    QLineEdit* m_telephone;
    QToolButton* m_ok;
    QToolButton* m_cancel;
};

} // namespace dalvora::calls
