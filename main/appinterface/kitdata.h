#pragma once
// TabLignesKit: the simulated outside lines of the demonstration kit, and the call
// references the simulated server issues.
#include <QString>
#include <array>

namespace dalvora::appinterface {

// The agent's extension as the kit shows it, and the colleague's extension on phone 3.
inline const QString kAgentStation = QStringLiteral("101");
inline const QString kColleagueStation = QStringLiteral("102");

// Line states (Etat).
namespace kitstate {
inline constexpr qint32 kIdle = 1;            // idle
inline constexpr qint32 kRinging = 2;            // the agent is calling the kit phone
inline constexpr qint32 kEngaged = 3;           // calls or talks to the agent, or talks on without it
inline constexpr qint32 kConference = 4;       // in a conference with the agent
inline constexpr qint32 kBetweenThem = 5;         // phones 1 and 3 talk without the agent
inline constexpr qint32 kColleagueCalling = 6;  // the colleague calls the agent while holding phone 1
inline constexpr qint32 kColleagueAnswered = 7;  // the agent answered the colleague (line 3)
} // namespace kitstate

struct KitLigneRecord {
    qint32 Actif = 0;
    qint32 Etat = kitstate::kIdle;
    qint16 RefCom = 0; // 0: no call
    QString Numero;
};

class KitData {
public:
    static constexpr int kLineCount = 4;     // lines 1 to 3 are the phones; 4 belongs to none
    static constexpr int kPhoneCount = 3;
    static constexpr qint32 kRefComMax = 9998;

    // Line 1..4. Out of range: a blank record whose changes are dropped.
    KitLigneRecord& line(int index);
    const KitLigneRecord& line(int index) const;

    // The window's load: every line isOn and idle.
    void initialiseLines();

    // The next call reference: 1, 2, ..., 9998, then 1 again; 9999 is never issued.
    qint32 NouvelleRefComKit();
    qint32 RefComKit() const { return m_refComKit; }

    // The first line carrying ref, 0 when none. 0 matches the first line without a call.
    int LigneKitParRefCom(qint64 ref) const;
    // The first line whose number is number, 0 when none.
    int kitLineByNumber(const QString& number) const;
    // The number reported when the agent answers a kit phone.
    QString NumeroLigneKit(int index) const;

    static bool isPhone(int index) { return index >= 1 && index <= kPhoneCount; }

private:
    std::array<KitLigneRecord, kLineCount + 1> m_phoneLines; // element 0 unused
    KitLigneRecord m_outsideTable;
    qint32 m_refComKit = 0;
};

} // namespace dalvora::appinterface
