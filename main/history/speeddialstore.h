#pragma once
// The twenty speed dials of the per-user settings file: entry n is a number ("<n>NumtelAbr")
// and a label ("<n>Comments"), both free text stored untrimmed.
#include <QObject>
#include <QString>

namespace dalvora::foundation { class Settings; }

namespace dalvora::history {

class SpeedDialStore : public QObject {
    Q_OBJECT
public:
    static constexpr int kEntryCount = 20;
    static constexpr int kCaptionLength = 20; // the dial pad shows this much of a label

    explicit SpeedDialStore(const foundation::Settings& settings, QObject* parent = nullptr);

    // Entries 1 to 20; a missing key or another n reads as empty.
    QString Numero(int n) const;
    // The whole stored label; editors start from it, never from the shortened caption.
    QString Libelle(int n) const;
    // Stores both texts as given (empty ones too) and tells the dial pad; false for an n
    // outside 1 to 20.
    bool Write(int n, const QString& label, const QString& numberValue);

    // The label of the first entry whose number equals numberValue exactly; empty when none.
    QString labelOfNumber(const QString& numberValue) const;

    static QString Caption(const QString& label) { return label.left(kCaptionLength); }

Q_SIGNALS:
    void entryChanged(int n);

private:
    const foundation::Settings& m_settings;
};

} // namespace dalvora::history
