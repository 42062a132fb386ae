#pragma once
// FormCallACDBusy: the request to a busy skill group, with the choice frame between the
// transfer and the call-back request laid over the request form. An ordinary captioned
// window, on top.
#include "foundation/windows/builtwhenshown.h"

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

// Built when first shown: a busy group's request opens it.
class FormCallACDBusy : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormCallACDBusy(CallAcdBusy& logic, const foundation::Texts& texts);

    QPlainTextEdit* Comment_Txt() const { return (ensureBuilt(), m_commentBox); }
    QLineEdit* Telephone_Txt() const { return (ensureBuilt(), m_telephone); }
    QLineEdit* Associate_Data() const { return (ensureBuilt(), m_data); }
    QLabel* Lab_cti() const { return (ensureBuilt(), m_labCti); }
    QPushButton* Cde_Ok() const { return (ensureBuilt(), m_ok); }
    QPushButton* Cde_Annuler() const { return (ensureBuilt(), m_cancel); }
    QFrame* FrameForV7() const { return (ensureBuilt(), m_frame); }
    QRadioButton* Option1(int index) const { return (ensureBuilt(), index == 0 ? m_transferOption : m_callBack); }
    QPushButton* Cde_Appliquer() const { return (ensureBuilt(), m_applyButton); }

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void refreshEntry();

    CallAcdBusy& m_logic;
    // The captions as the dictionary gave them when the window was made.
    struct Captions {
        QString comments, telephone, data, ok, cancel, question1, question2, apply;
    } m_captions;
    QPlainTextEdit* m_commentBox = nullptr;
    QLineEdit* m_telephone = nullptr;
    QLabel* m_labCti = nullptr;
    QLineEdit* m_data = nullptr;
    QPushButton* m_ok = nullptr;
    QPushButton* m_cancel = nullptr;
    QFrame* m_frame = nullptr;
    QRadioButton* m_transferOption = nullptr;
    QRadioButton* m_callBack = nullptr;
    QPushButton* m_applyButton = nullptr;
};

} // namespace dalvora::features
