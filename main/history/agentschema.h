#pragma once
// The tables of the agent database, in order of creation, with their columns in order.
// Widths are not enforced by the engine; editors use them as the longest text a field takes.
#include <QString>
#include <QStringList>
#include <span>

namespace dalvora::history::schema {

enum class Kind { Text, Memo, Boolean, Integer, Long, AutoLong, Date };

struct Column {
    const char* name;
    Kind kind;
    int width; // characters for Text; 0 otherwise
    const char* defaultValue = nullptr;
};

struct Table {
    const char* name;
    std::span<const Column> columns;
};

// Version written into PRAGMA user_version once the tables and indexes below exist.
inline constexpr int kVersion = 2;

inline constexpr Column kRedirection[] = {
    {"Telephone", Kind::Text, 22},
    {"Destination", Kind::Text, 50},
    {"Typevia", Kind::Text, 50},
    {"Commentaire", Kind::Text, 50},
    // A rule written by other means than the window is delayed unless it says otherwise.
    {"Immediat", Kind::Boolean, 0, "0"},
    {"Tempo", Kind::Integer, 0, "5"},
    {"Numero", Kind::Text, 22},
};
inline constexpr Column kExceptions[] = {
    {"Telephone", Kind::Text, 22},
    {"Commentaire", Kind::Text, 50},
};
inline constexpr Column kAnnuaire[] = {
    {"Societe", Kind::Text, 30},  {"Nom", Kind::Text, 30},   {"Prenom", Kind::Text, 30},
    {"Tel1", Kind::Text, 22},     {"Tel2", Kind::Text, 22},  {"Tel3", Kind::Text, 22},
    {"Fax", Kind::Text, 22},      {"Email", Kind::Text, 22}, {"Web", Kind::Text, 22},
    {"Adr", Kind::Text, 255},     {"Ville", Kind::Text, 22}, {"CodeP", Kind::Text, 10},
    {"Pays", Kind::Text, 20},     {"LastCAll", Kind::Text, 22},
    {"Commentaire", Kind::Memo, 0},
};
inline constexpr Column kHistorique[] = {
    {"RefHisto", Kind::AutoLong, 0},
    {"DateHisto", Kind::Date, 0},
    // Tel and Tps are stored whole; their widths are only what editors show.
    {"Tel", Kind::Text, 20},
    {"TypeCall", Kind::Text, 3},
    {"Identification", Kind::Text, 50},
    {"Ref", Kind::Long, 0},
    {"Tps", Kind::Text, 5},
    {"AffTps", Kind::Text, 15},
    {"DateCom", Kind::Date, 0},
};

inline constexpr Table kTables[] = {
    {"Redirection", kRedirection},
    {"Exceptions", kExceptions},
    {"Annuaire", kAnnuaire},
    {"Historique", kHistorique},
};

// The statement that creates table t when it is missing.
QString createTable(const Table& t);
// The statement that adds column c to an older table t that lacks it; empty for the
// row-number column, which only a new table can have.
QString addColumn(const Table& t, const Column& c);
// The indexes of the lookups by number and by call reference, of the date views and of
// the directory's sorts.
QStringList createIndexes();

// Dates and times are stored as local time to the second in this form, which sorts.
inline const QString kDateFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace dalvora::history::schema
