/*
 * Registers keyword owners and hands each text message to those registered under its first field.
 * Families are held as bare pointers, so each must outlive its use here.
 */
#include "keyworddispatcher.h"

#include "common/fields.h"

namespace dalvora::session {

void KeywordDispatcher::add(KeywordFamily& family)
{
    for (const QString& keyword : family.keywords())
        m_families[keyword].push_back(&family);
}

void KeywordDispatcher::MessageForVYL(QString& StrData)
{
    const QString keyword = common::ExtraireChamp(StrData);
    const auto route = m_families.constFind(keyword);
    if (route == m_families.cend())
        return;
    const std::vector<KeywordFamily*>& families = route.value();
    // Kept because handle may consume StrData in place.
    const QString fields = StrData;
    for (KeywordFamily* family : families) {
        StrData = fields;
        family->handle(keyword, StrData);
    }
}

} // namespace dalvora::session
