/*
 * Turns the constant table descriptions into SQLite statements, as text only; nothing is run here.
 * Both createTable and addColumn write a column through definition, which takes its type from
 * sqlType, so a new table and an upgraded one declare it alike. The index statements are written
 * out by hand and need their tables and columns to exist first.
 */
#include "agentschema.h"

namespace dalvora::history::schema {

namespace {

QString sqlType(const Column& c)
{
    switch (c.kind) {
    case Kind::Text:
    case Kind::Memo:
    case Kind::Date:
        return QStringLiteral("TEXT");
    case Kind::Boolean:
    case Kind::Integer:
    case Kind::Long:
        return QStringLiteral("INTEGER");
    case Kind::AutoLong:
        return QStringLiteral("INTEGER PRIMARY KEY AUTOINCREMENT");
    }
    return QStringLiteral("TEXT");
}

QString definition(const Column& c)
{
    QString def = QString::fromLatin1(c.name) + QLatin1Char(' ') + sqlType(c);
    // The default goes in as raw SQL, so a text value would have to carry its own quotes; Immediat
    // becomes "Immediat INTEGER DEFAULT 0". With a null pointer, a row that omits the column holds
    // NULL.
    if (c.defaultValue)
        def += QStringLiteral(" DEFAULT ") + QString::fromLatin1(c.defaultValue);
    return def;
}

} // namespace

QString addColumn(const Table& t, const Column& c)
{
    // SQLite refuses to add a primary key column to an existing table.
    if (c.kind == Kind::AutoLong)
        return {};
    return QStringLiteral("ALTER TABLE %1 ADD COLUMN %2").arg(QString::fromLatin1(t.name), definition(c));
}

QString createTable(const Table& t)
{
    QStringList columns;
    for (const Column& c : t.columns)
        columns << definition(c);
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QString::fromLatin1(t.name), columns.join(QStringLiteral(", ")));
}

QStringList createIndexes()
{
    // SQLite uses an index only where the collation matches, hence two each for Tel1 to Tel3:
    // binary for exact lookups, NOCASE for the window.
    return {
        QStringLiteral("CREATE INDEX IF NOT EXISTS Historique_Ref ON Historique(Ref)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Historique_Date ON Historique(DateHisto)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Tel1 ON Annuaire(Tel1)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Tel2 ON Annuaire(Tel2)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Tel3 ON Annuaire(Tel3)"),
        // The directory window sorts and finds by these columns, case ignored.
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Societe ON Annuaire(Societe COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Nom ON Annuaire(Nom COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Prenom ON Annuaire(Prenom COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Tel1_NoCase ON Annuaire(Tel1 COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Tel2_NoCase ON Annuaire(Tel2 COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Annuaire_Tel3_NoCase ON Annuaire(Tel3 COLLATE NOCASE)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Redirection_Telephone ON Redirection(Telephone)"),
        QStringLiteral("CREATE INDEX IF NOT EXISTS Exceptions_Telephone ON Exceptions(Telephone)"),
    };
}

} // namespace dalvora::history::schema
