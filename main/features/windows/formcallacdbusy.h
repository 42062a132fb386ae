#pragma once
// FormCallACDBusy: the request to a busy skill group, with the choice frame between the
// transfer and the call-back request laid over the request form. An ordinary captioned
// window, on top.
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::features {

class CallAcdBusy;

class FormCallACDBusy : public QWidget {
    Q_OBJECT
public:
    FormCallACDBusy(CallAcdBusy& logic, const foundation::Texts& texts);

    QPlainTextEdit* Comment_Txt() const { return m_commentBox; }
    QLineEdit* Telephone_Txt() const { return m_telephone; }
    QLineEdit* Associate_Data() const { return m_data; }
    QLabel* Lab_cti() const { return m_labCti; }
    QPushButton* Cde_Ok() const { return m_ok; }
    QPushButton* Cde_Annuler() const { return m_cancel; }
    QFrame* FrameForV7() const { return m_frame; }
    QRadioButton* Option1(int index) const { return index == 0 ? m_transferOption : m_callBack; }
    QPushButton* Cde_Appliquer() const { return m_applyButton; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshEntry();

    CallAcdBusy& m_logic;
    QPlainTextEdit* m_commentBox;
    QLineEdit* m_telephone;
    QLabel* m_labCti;
    QLineEdit* m_data;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QFrame* m_frame;
    QRadioButton* m_transferOption;
    QRadioButton* m_callBack;
    QPushButton* m_applyButton;
};

} // namespace dalvora::features
