#pragma once
// FormFolderOutlook: the agent picks the address book of a new contact for a number. Loaded
// at its first use, hidden (not unloaded) once the contact is made; its list shows the books
// as they were when it loaded.
#include "foundation/windows/builtwhenshown.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace dalvora::foundation { class Texts; }

namespace dalvora::integrations {

class VCardContactFolders;

// Its widgets are built at its first load.
class FormFolderOutlook final : public foundation::BuiltWhenShown<> {
    Q_OBJECT
public:
    FormFolderOutlook(VCardContactFolders& folders, const foundation::Texts& texts, QWidget* parent = nullptr);

    // The number's caption with four blanks on each side; shows the window, non-modal.
    void showFor(const QString& numberValue);
    bool charge() const { return m_loaded; }
    QListWidget& ListFolder() { return (ensureBuilt(), *m_list); }
    QLabel& NumTel() { return (ensureBuilt(), *m_numTel); }
    // The double-click on a line and the OK button: a new contact in the chosen book.
    void CdeOk_Click();

protected:
    void build() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void load();

    VCardContactFolders& m_folders;
    const foundation::Texts& m_texts;
    bool m_loaded = false;
    QLabel* m_numTel = nullptr;
    QLabel* m_labTelephone = nullptr;
    QGroupBox* m_frame = nullptr;
    QListWidget* m_list = nullptr;
    QPushButton* m_ok = nullptr;
};

} // namespace dalvora::integrations
