#pragma once
// The kit window's input fields: the numbers of the three phones (each mirrored into its
// line of TabLignesKit), the agent's dialled number and the ACD-emulation fields.
#include <QObject>
#include <QString>
#include <array>

namespace dalvora::appinterface {

class KitData;

namespace kitdefaults {
inline const QString kTel1 = QStringLiteral("0145453030");
inline const QString kTel2 = QStringLiteral("0478901234");
inline const QString kTel3 = QStringLiteral("102");
inline const QString kSDATel = QStringLiteral("599");
inline const QString kScript = QStringLiteral("1");
inline const QString kTicket = QStringLiteral("52421");
inline const QString kIdAcd = QStringLiteral("1");
inline const QString kAcd = QStringLiteral("ACDCALL");
inline const QString kFicheAutomate = QStringLiteral("1|1|");
inline const QString kFichePreview = QStringLiteral("1|1|");
inline const QString kResultPreview = QStringLiteral("1|1|1|qualif|");
} // namespace kitdefaults

class KitInputs : public QObject {
    Q_OBJECT
public:
    explicit KitInputs(KitData& data, QObject* parent = nullptr);

    // Tel1, Tel2, Tel3. A change is copied into the Numero of the line at once.
    QString Tel(int telephone) const;
    void setTel(int telephone, const QString& text);
    // The load's copy of the three texts into their lines.
    void copyNumbers();

    const QString& SDATel() const { return m_sdaTel; }
    void setSDATel(const QString& text);

    bool emu_CheckTypeCall() const { return m_checkTypeCall; }
    bool emu_checkcallAutomate() const { return m_checkCallAutomate; }
    void setEmu_CheckTypeCall(bool ticked);
    void setEmu_checkcallAutomate(bool ticked);

    // The ACD fields of simulated incoming calls.
    enum Field { Script, Ticket, IdAcd, Acd, FicheAutomate, FichePreview, ResultPreview, FieldCount };
    const QString& field(Field c) const { return m_fields[c]; }
    void setField(Field c, const QString& text);

Q_SIGNALS:
    void changed();

private:
    KitData& m_data;
    std::array<QString, 4> m_phoneNumbers;
    QString m_sdaTel = kitdefaults::kSDATel;
    bool m_checkTypeCall = false;
    bool m_checkCallAutomate = false;
    std::array<QString, FieldCount> m_fields;
};

} // namespace dalvora::appinterface
