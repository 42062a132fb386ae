#include "common/pbxcommands.h"

#include "common/fields.h"

namespace dalvora::common {

namespace {

constexpr int kAnnulation = 20;
constexpr int kNePasDerangerActif = 10;
constexpr int kNePasDerangerInactif = 11;

} // namespace

QString CommandePabx::renvoi(int kind, QStringView destination)
{
    return FieldString().add(kind).add(destination).textWithoutFinalBar();
}

QString CommandePabx::renvoiFerme(QStringView destination)
{
    return FieldString().add(kRenvoiImmediat).add(destination).text();
}

QString CommandePabx::annulation(int kind, QStringView valeur)
{
    return FieldString().add(kAnnulation + kind).add(valeur).textWithoutFinalBar();
}

QString CommandePabx::annulationImmediate()
{
    return FieldString().add(kAnnulation + kRenvoiImmediat).text();
}

QString CommandePabx::annulationImmediateVide()
{
    return FieldString().add(kAnnulation + kRenvoiImmediat).add(QString()).text();
}

QString CommandePabx::nePasDeranger(bool actif)
{
    return QString::number(actif ? kNePasDerangerActif : kNePasDerangerInactif);
}

QString CommandePabx::finRenvois()
{
    return QStringLiteral("12");
}

} // namespace dalvora::common
