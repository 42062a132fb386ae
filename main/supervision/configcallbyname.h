#pragma once
// FormConfigCallByName: the colleague board's settings. Its zoom buttons and its state-column
// box change the open board at once; OK saves the board's layout into CALLBYNAME, Cancel
// saves nothing.
#include <QObject>

namespace dalvora::foundation { class Settings; }

namespace dalvora::supervision {

class CallByNameOwner;

class ConfigCallByName : public QObject {
    Q_OBJECT
public:
    // Narrower than this, the board widens when its state column comes back (twips).
    static constexpr int kNarrowBoard = 5500;
    static constexpr int kWidening = 500;

    ConfigCallByName(const foundation::Settings& settings, CallByNameOwner& boards, QObject* parent = nullptr);

    // The load: the three values from CALLBYNAME; a key that does not convert reads 0.
    void load();
    int fontSize() const { return m_fontSize; }
    int rowHeight() const { return m_rowHeight; }
    bool CheckColEtat() const { return m_checked; }

    // The row height of a font size.
    static int rowHeightFor(int fontSize) { return fontSize <= 10 ? fontSize + 1 : fontSize + 2; }

    void Cde_zoom_moins_Click();
    void cmd_zoom_plus_Click();
    void CheckColEtat_Click(bool ticked);
    // OK: the keys written; the window then unloads.
    void Cde_Ok_Click();

Q_SIGNALS:
    void valuesChanged();

private:
    void zoom();

    const foundation::Settings& m_settings;
    CallByNameOwner& m_boards;
    int m_fontSize = 0;
    int m_rowHeight = 0;
    bool m_checked = false;
};

} // namespace dalvora::supervision
