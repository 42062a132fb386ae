#pragma once
// FormListSUP: the supervisors the server listed for the agent's help request, one line each
// ("name - label"); OK or a double-click picks the current one.
#include "supervision/windows/chatframe.h"

class QListWidget;
class QPushButton;

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::supervision {

struct SupEntry;

class ListSupWindow : public ChatFrame {
    Q_OBJECT
public:
    // The load: captions, the width kept, the saved height (2500 twips at least).
    ListSupWindow(const foundation::Settings& settings, const foundation::Texts& texts, QWidget* parent = nullptr);

    // The server's list; current -1 for none. Not available: the one line is noneText, and
    // neither the list nor OK can be used.
    void fill(const QList<SupEntry>& entries, int current, bool available, const QString& noneText);

    QListWidget& ListSup() const { return *m_list; }
    QPushButton& okButton() const { return *m_ok; }
    QPushButton& quitButton() const { return *m_quit; }

Q_SIGNALS:
    // OK or a double-click, on the list's current line (-1 for none).
    void chosen(int position);
    void closing();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    const foundation::Settings& m_settings;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_quit;
};

} // namespace dalvora::supervision
