#pragma once
// The communications window (FrmCommunication) and the tray call window (SystrayCall) as
// the decoder drives them: their existence, visibility and contents. The windows observe
// these objects and never hold state of their own about the calls.
#include <QObject>
#include <QString>
#include <vector>

namespace dalvora::cti {

// ListView1: one item per call; an item's Tag is its call's record index as decimal text.
// Items are numbered from 1, as the list view numbers them.
class CommunicationList : public QObject {
    Q_OBJECT
public:
    struct Item {
        QString text;
        QString subItem;
        QString tag;
        quint64 id = 0; // identity kept across removals of other items
    };

    using QObject::QObject;

    int count() const { return int(m_items.size()); }
    // The item at position i (1..count); a blank item out of range.
    const Item& item(int i) const;
    // Appends an item and returns its position: one change, its text and tag with it.
    int add(const QString& text = QString(), const QString& tag = QString());
    // Removes the item at i; when it was the selected one, the item that takes its place, or
    // else the new last item, is selected.
    void remove(int i);
    // The call's item at i gives way to the item of its new record (a change of the call's
    // reference), added at the end with that tag: the call stays selected when it was, so that
    // the buttons go on acting on it. Without an item at i, only the new one is added.
    int replace(int i, const QString& tag);
    void clear();
    // The first item whose Tag is exactly tag; 0 when none. (A prefix match would let the
    // events of record 1 act on the item of record 10.)
    int findTag(QStringView tag) const;
    void setText(int i, const QString& text);
    void setSubItem(int i, const QString& text);
    void setTag(int i, const QString& tag);
    // The selected item's position; 0 when none is selected.
    int selected() const;
    void select(int i);

Q_SIGNALS:
    // Any change of the items or the selection; a write of what is already there is none,
    // so that the views do not draw the list again for nothing.
    void changed();

private:
    bool inRange(int i) const { return i >= 1 && i <= count(); }

    std::vector<Item> m_items;
    quint64 m_nextId = 1;
    quint64 m_selectedId = 0;
    Item m_blank;
};

class CommunicationWindow : public QObject {
    Q_OBJECT
public:
    explicit CommunicationWindow(QObject* parent = nullptr);

    CommunicationList& ListView1() { return m_list; }
    const CommunicationList& ListView1() const { return m_list; }

    bool exists() const { return m_exists; }
    bool isVisible() const { return m_visible; }
    // Creates the window (hidden); nothing when it exists.
    void load();
    // Unloads it (the link's close, the log-off).
    void unload();
    void hide();
    // Topmost without moving, sizing or activating, and visible; in the normal state.
    void showTopmost();
    void setNormal() { Q_EMIT normalStateRequested(); }

    // Cde_Enregistreur.
    bool recordingButtonVisible() const { return m_recordingButton; }
    void setRecordingButtonVisible(bool visible);

Q_SIGNALS:
    void loaded();
    void unloaded();
    void visibilityChanged(bool visible);
    void topmostRequested();
    void normalStateRequested();
    void recordingButtonChanged(bool visible);

private:
    CommunicationList m_list;
    bool m_exists = false;
    bool m_visible = false;
    bool m_recordingButton = false;
};

// ObjSystrayCall: the tray call window, set only while it is loaded.
class TrayCallWindow : public QObject {
    Q_OBJECT
public:
    static constexpr int kTipLength = 64;

    using QObject::QObject;

    bool isSet() const { return m_set; }
    void load();
    void unload();
    // NewAppel: the call's text, padded or cut to 64 characters, as the icon's tip.
    void setNewAppel(const QString& text);
    const QString& tip() const { return m_tip; }

Q_SIGNALS:
    void loaded();
    void unloaded();
    void newAppel(const QString& tip);

private:
    bool m_set = false;
    QString m_tip;
};

} // namespace dalvora::cti
