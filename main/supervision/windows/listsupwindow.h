#pragma once
// FormListSUP: the supervisors the server listed for the agent's help request, one line each
// ("name - label"); OK or a double-click picks the current one.
#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

namespace dalvora::foundation {
class Settings;
class Texts;
} // namespace dalvora::foundation

namespace dalvora::supervision {

struct SupEntry;

class ListSupWindow : public QWidget {
    Q_OBJECT
public:
    // The load: captions, the width kept, the saved height (2500 twips at least).
    ListSupWindow(const foundation::Settings& settings, const foundation::Texts& texts, QWidget* parent = nullptr);

    // The server's list; current -1 for none. Not available: the one line is aucun, and
    // neither the list nor OK can be used.
    void fill(const QList<SupEntry>& entries, int current, bool available, const QString& aucun);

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
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int px(int twips) const;

    const foundation::Settings& m_settings;
    int m_loadedWidth = 0;
    QLabel* m_title;
    QListWidget* m_list;
    QPushButton* m_ok;
    QPushButton* m_quit;
};

} // namespace dalvora::supervision
