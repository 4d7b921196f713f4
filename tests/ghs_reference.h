// The reference files of the hazard and precautionary statements, as copied
// into tests/fixtures, read for the tests that compare what the program shows
// with them: their rows, which of them are valid, and the text a user should
// read for a row once its fill-ins are resolved.
#pragma once

#include "test_support.h"

#include <QHash>
#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTest>

#include <optional>
#include <utility>

namespace kemora::test {

using namespace Qt::StringLiterals;

struct ReferenceRow {
    QString code;
    QString text;
    QString group;
    QString note;
};

enum class Validity { Valid, Withdrawn, UnOnly };

inline Validity validity(const ReferenceRow &row)
{
    if (row.note.contains(QLatin1String("UN-GHS only")))
        return Validity::UnOnly;
    if (row.note.contains(QLatin1String("WITHDRAWN")) || row.note.contains(QLatin1String("ANNULLED")))
        return Validity::Withdrawn;
    return Validity::Valid;
}

// The rows of tests/fixtures/<name>, a copy of the reference file.
inline QList<ReferenceRow> readReference(const char *name)
{
    QList<ReferenceRow> rows;
    bool header = true;
    for (const QStringList &cells : fixtureLines(QLatin1String(name))) {
        if (cells.size() != 4)
            qFatal("%s: a line without four columns: %s", name, qPrintable(cells.join(QLatin1Char('\t'))));
        if (std::exchange(header, false))
            continue;
        rows.append({cells[0], cells[1], cells[2], cells[3]});
    }
    return rows;
}

// Rows whose official text has a blank for the label to fill in: the words
// that stand in for it are written for each row, so they are listed here in
// full.
inline const QHash<QString, QString> kRowsWithBlanks = {
    {u"EUH208"_s,
        u"Enthält (Name des sensibilisierenden Stoffes). Kann allergische Reaktionen hervorrufen."_s},
    {u"P230"_s, u"Feucht halten mit (geeignetem Mittel)"_s},
    {u"P264"_s, u"Nach Gebrauch (betroffene Körperteile, z. B. Hände) gründlich waschen."_s},
    {u"P320"_s,
        u"Besondere Behandlung dringend erforderlich (siehe ergänzende Hinweise auf diesem Kennzeichnungsetikett)."_s},
    {u"P321"_s, u"Besondere Behandlung (siehe ergänzende Hinweise auf diesem Kennzeichnungsetikett)."_s},
    {u"P322"_s, u"Gezielte Maßnahmen (siehe ergänzende Hinweise auf diesem Kennzeichnungsetikett)."_s},
    {u"P370+P378"_s, u"Bei Brand: (geeignetes Löschmittel) zum Löschen verwenden."_s},
    {u"P370+P380+P375[+P378]"_s,
        u"Bei Brand: Umgebung räumen. Wegen Explosionsgefahr Brand aus der Entfernung bekämpfen. "
        "(Geeignetes Löschmittel zum Löschen verwenden.)"_s},
    {u"P378"_s, u"(Geeignetes Löschmittel) zum Löschen verwenden."_s},
    {u"P401"_s, u"Aufbewahren gemäß (geltenden Vorschriften)."_s},
    {u"P411"_s, u"Bei Temperaturen nicht über (Höchsttemperatur in °C/°F) aufbewahren."_s},
    {u"P411+P235"_s, u"Kühl und bei Temperaturen von nicht mehr als (Höchsttemperatur in °C) aufbewahren."_s},
    {u"P413"_s,
        u"Schüttgut in Mengen von mehr als (Menge in kg/lbs) bei Temperaturen nicht über "
        "(Höchsttemperatur in °C/°F) aufbewahren."_s},
    {u"P422"_s, u"Inhalt in/unter (geeigneter Flüssigkeit oder inertem Gas) aufbewahren."_s},
    {u"P501"_s, u"Inhalt/Behälter (einer geeigneten Entsorgung) zuführen."_s},
};

// The text a user should read for a row of the reference, by the rule of
// ghs_statements.cpp done over again with patterns: an instruction in angle
// brackets (it tells the supplier to "angeben" or "nennen" something) goes,
// "/…" closing a list of alternatives goes, square brackets become round.
// What then still holds a blank comes from kRowsWithBlanks; nullopt if that
// has no entry for it.
inline std::optional<QString> expectedShown(const ReferenceRow &row)
{
    static const QRegularExpression instruction(u" ?<[^<>]*\\b(angeben|nennen)\\b[^<>]*>"_s);
    static const QRegularExpression placeholder(u"<[^<>]*>"_s);
    static const QRegularExpression blankBeforeStop(u" +\\."_s);
    QString text = row.text;
    text.remove(instruction);
    text.replace(placeholder, u"…"_s);
    text.replace(u"/…/"_s, u" "_s);
    text.remove(u"/…"_s);
    text.replace(blankBeforeStop, u"."_s);
    text.replace(QLatin1Char('['), QLatin1Char('(')).replace(QLatin1Char(']'), QLatin1Char(')'));
    if (!text.contains(u"…"_s))
        return text;
    if (const auto written = kRowsWithBlanks.constFind(row.code); written != kRowsWithBlanks.cend())
        return *written;
    return std::nullopt;
}

inline constexpr const char *kReferences[] = {"h_statements.tsv", "p_statements.tsv"};

} // namespace kemora::test
