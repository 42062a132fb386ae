#pragma once
// MessageForVYL: the keyword messages of the text style (opcode 0). The first field names
// the message and is matched exactly, letter case included, against the keywords that the
// families registered; the family's handler then takes the fields that follow it. An
// unknown keyword, an empty payload and a payload without any "|" (its keyword comes out
// empty) do nothing: no trace, no reply, no change.
#include "dispatchhandlers.h"

#include <QHash>
#include <QStringList>
#include <vector>

namespace dalvora::session {

// The keywords one owner serves.
class KeywordFamily {
public:
    virtual ~KeywordFamily() = default;
    virtual QStringList keywords() const = 0;
    // fields: what follows the keyword, to be consumed field by field (ExtraireChamp).
    virtual void handle(const QString& keyword, QString& fields) = 0;
};

class KeywordDispatcher final : public TextMessageDispatcher {
public:
    // Every keyword of the family now goes to it. A keyword that two owners share
    // ("config_vyl" carries the mailbox settings and the feature rights) reaches each of
    // them, in the order they were added, each with its own copy of the fields.
    void add(KeywordFamily& family);

    void MessageForVYL(QString& StrData) override;

private:
    QHash<QString, std::vector<KeywordFamily*>> m_families;
};

} // namespace dalvora::session
