#include "communicationwindow.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace dalvora::cti {

const CommunicationList::Item& CommunicationList::item(int i) const
{
    return inRange(i) ? m_items[std::size_t(i - 1)] : m_blank;
}

int CommunicationList::add(const QString& text, const QString& tag)
{
    Item item;
    item.text = text;
    item.tag = tag;
    item.id = m_nextId++;
    m_items.push_back(std::move(item));
    Q_EMIT changed();
    return count();
}

void CommunicationList::remove(int i)
{
    if (!inRange(i))
        return;
    const bool wasSelected = m_items[std::size_t(i - 1)].id == m_selectedId;
    m_items.erase(m_items.begin() + (i - 1));
    // As a list view does, the selection moves to the item that takes the place of the one
    // that goes (the last one when it was last): after a transfer or a conference the
    // actions follow the call that is left.
    if (wasSelected)
        m_selectedId = m_items.empty() ? 0 : m_items[std::size_t(std::min(i, count()) - 1)].id;
    Q_EMIT changed();
}

int CommunicationList::replace(int i, const QString& tag)
{
    const bool wasSelected = inRange(i) && m_items[std::size_t(i - 1)].id == m_selectedId;
    if (inRange(i))
        m_items.erase(m_items.begin() + (i - 1));
    Item item;
    item.tag = tag;
    item.id = m_nextId++;
    if (wasSelected)
        m_selectedId = item.id;
    m_items.push_back(std::move(item));
    Q_EMIT changed();
    return count();
}

void CommunicationList::clear()
{
    if (m_items.empty() && m_selectedId == 0)
        return;
    m_items.clear();
    m_selectedId = 0;
    Q_EMIT changed();
}

int CommunicationList::findTag(QStringView tag) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].tag == tag)
            return int(i + 1);
    }
    return 0;
}

void CommunicationList::setText(int i, const QString& text)
{
    if (!inRange(i) || m_items[std::size_t(i - 1)].text == text)
        return;
    m_items[std::size_t(i - 1)].text = text;
    Q_EMIT changed();
}

void CommunicationList::setSubItem(int i, const QString& text)
{
    if (!inRange(i) || m_items[std::size_t(i - 1)].subItem == text)
        return;
    m_items[std::size_t(i - 1)].subItem = text;
    Q_EMIT changed();
}

void CommunicationList::setTag(int i, const QString& tag)
{
    if (!inRange(i) || m_items[std::size_t(i - 1)].tag == tag)
        return;
    m_items[std::size_t(i - 1)].tag = tag;
    Q_EMIT changed();
}

int CommunicationList::selected() const
{
    if (m_selectedId == 0)
        return 0;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        if (m_items[i].id == m_selectedId)
            return int(i + 1);
    }
    return 0;
}

void CommunicationList::select(int i)
{
    if (!inRange(i) || m_selectedId == m_items[std::size_t(i - 1)].id)
        return;
    m_selectedId = m_items[std::size_t(i - 1)].id;
    Q_EMIT changed();
}

CommunicationWindow::CommunicationWindow(QObject* parent) : QObject(parent), m_list(this) {}

void CommunicationWindow::load()
{
    if (m_exists)
        return;
    m_exists = true;
    m_visible = false;
    Q_EMIT loaded();
}

void CommunicationWindow::unload()
{
    if (!m_exists)
        return;
    m_exists = false;
    m_visible = false;
    m_list.clear();
    Q_EMIT unloaded();
}

void CommunicationWindow::hide()
{
    if (!m_exists || !m_visible)
        return;
    m_visible = false;
    Q_EMIT visibilityChanged(false);
}

void CommunicationWindow::showTopmost()
{
    if (!m_exists)
        return;
    Q_EMIT topmostRequested();
    if (!m_visible) {
        m_visible = true;
        Q_EMIT visibilityChanged(true);
    }
}

void CommunicationWindow::setRecordingButtonVisible(bool visible)
{
    m_recordingButton = visible;
    Q_EMIT recordingButtonChanged(visible);
}

void TrayCallWindow::load()
{
    if (m_set)
        return;
    m_set = true;
    Q_EMIT loaded();
}

void TrayCallWindow::unload()
{
    if (!m_set)
        return;
    m_set = false;
    m_tip.resize(0); // empty, its characters kept for the next call's tip
    Q_EMIT unloaded();
}

void TrayCallWindow::setNewAppel(const QString& text)
{
    if (!m_set)
        return;
    if (&text == &m_tip) {
        // The tip given back is taken as any other text, from characters of its own.
        const QString copy = text;
        setNewAppel(copy);
        return;
    }
    // The tip has a fixed width: the text cut to it or padded with blanks, filled in one
    // pass over the previous tip's characters (resize() gives the tip characters of its own
    // when another text still holds them), so that each call's text costs no new tip.
    static constexpr std::array<char16_t, kTipLength> kBlanks = [] {
        std::array<char16_t, kTipLength> blanks{};
        blanks.fill(u' ');
        return blanks;
    }();
    m_tip.resize(kTipLength);
    char16_t* out = reinterpret_cast<char16_t*>(m_tip.data());
    const auto kept = std::size_t(std::min<qsizetype>(text.size(), kTipLength));
    std::memcpy(out, text.utf16(), kept * sizeof(char16_t));
    std::memcpy(out + kept, kBlanks.data(), (kTipLength - kept) * sizeof(char16_t));
    Q_EMIT newAppel(m_tip);
}

} // namespace dalvora::cti
