#pragma once
// FormListeACDAdmin's logic: the agent's ACD groups (TabACDAgent) as rows of a name and a
// box, ticked while the agent takes the group's calls. Ticking or unticking a box asks the
// server at once to put the agent in the group or take it out (opcode 630) and marks the
// group; the server's confirmation (539, 540) sets the box. The window's place and size
// are kept per user, in twips. The window observes this object.
#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::foundation {
class Settings;
class SocketHolder;
class TextOrder;
} // namespace dalvora::foundation
namespace dalvora::session { class AcdAgentTable; }

namespace dalvora::agent {

class ListeAcdAdmin : public QObject {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 2820;
    static constexpr int kDefaultHeight = 3800;
    static constexpr int kMinHeight = 1200;

    struct Line {
        QString nameText;
        bool checked = false;
        QString numberValue; // the group number as the cell holds it, hidden
    };

    // The rows are in the order of the group names in the dictionary's language.
    ListeAcdAdmin(session::AcdAgentTable& groupList, const foundation::SocketHolder& socket,
                  const foundation::Settings& settings, const foundation::TextOrder& order, QObject* parent = nullptr);

    bool exists() const { return m_exists; }
    // The tray menu's entry: opened when it does not exist, nothing otherwise.
    void openUp();
    // A group of the list arrived (538): the grid is rebuilt, or the window opened.
    void groupAdded();
    // The server's confirmations, which send nothing.
    void Activer(qint32 numberValue);
    void Desactiver(qint32 numberValue);
    // Unload: the place and size saved, the window gone.
    void shutDown();

    const std::vector<Line>& rows() const { return m_rows; }
    // A click on the box of that row, with its state after the click.
    void clickCheckBox(int line, bool checked);

    // Twips.
    int left() const { return m_left; }
    int top() const { return m_top; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The screen that holds the window, in twips.
    void setScreenSize(int width, int height);
    // The window moved or was resized; a size under the minimum springs back.
    void moveWindow(int left, int top);
    void resizeTo(int width, int height);

    void SavPositionACDAdmin() const;

Q_SIGNALS:
    void opened();
    void closed();
    // The grid is to be rebuilt from rows(); the window shows no click meanwhile.
    void rowsChanged();
    void rowChanged(int line);
    // The window is to take the size constraints' result.
    void geometryChanged();

private:
    void load();
    void placeAtMiddle();
    void AfficheACD();
    void setChecked(qint32 numberValue, bool checked);

    session::AcdAgentTable& m_groupList;
    const foundation::SocketHolder& m_socket;
    const foundation::Settings& m_settings;
    const foundation::TextOrder& m_order;
    std::vector<Line> m_rows;
    bool m_exists = false;
    int m_left = 0;
    int m_top = 0;
    int m_width = 0;
    int m_height = 0;
    int m_screenWidth = 0;
    int m_screenHeight = 0;
    bool m_toMiddle = false; // to go to the screen's middle once the screen is known
};

} // namespace dalvora::agent
