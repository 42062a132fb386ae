#pragma once
// The text style's keywords of the colleagues, the softphone and the line: "state_vyl" (the
// colleagues' states for the colleague board), "evt_ringforpick" (whether a colleague's set
// rings, for the board's pick item; the supervision board takes its own answers),
// "evt_CallPosteZoiper" and "OkRedirect" (the softphone's calls), "ComEnRappel" (a call called
// back loses its qualification window) and "PrefixSortie" (the outside-line prefix).
#include "session/keyworddispatcher.h"

namespace dalvora::foundation { class Logs; }

namespace dalvora::cti {

class TabCom;

// ObjCallByName as the keywords reach it.
class ColleagueBoardPort {
public:
    virtual ~ColleagueBoardPort() = default;
    virtual bool boardOpen() const = 0;
    // "<mailbox>|<word>|<reason>|".
    virtual void SetStateAgentToCall(const QString& value) = 0;
    // The answer word of the ring query: "T" shows the pick item.
    virtual void ringForPick(const QString& answer) = 0;
};

// The softphone's lines.
class SoftphoneLines {
public:
    virtual ~SoftphoneLines() = default;
    virtual bool ZoiperActif() const = 0;
    virtual void Fct_Hold(qint32 line) = 0;
    virtual void Fct_Call(const QString& number) = 0;
    virtual void Fct_ClearCAll(qint32 line) = 0;
};

// PrefixePABX, which dialling uses.
class OutsideLinePrefix {
public:
    virtual ~OutsideLinePrefix() = default;
    virtual void setPrefixePABX(const QString& prefix) = 0;
};

class ColleagueKeywords final : public session::KeywordFamily {
public:
    struct Services {
        TabCom& calls;
        ColleagueBoardPort& board;
        SoftphoneLines& softphone;
        OutsideLinePrefix& prefix;
        const foundation::Logs& logs;
    };
    explicit ColleagueKeywords(Services s) : m_s(s) {}

    QStringList keywords() const override;
    void handle(const QString& keyword, QString& fields) override;

private:
    void stateVyl(QString& fields);
    void ringForPick(QString& fields);
    void callPosteZoiper(QString& fields);
    void okRedirect(QString& fields);
    void comEnRappel(QString& fields);

    Services m_s;
};

} // namespace dalvora::cti
