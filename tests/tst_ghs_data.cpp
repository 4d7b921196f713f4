// The hazard (H, EUH) and precautionary (P) statements: every code of the
// reference files in its table with its text as a user reads it, the
// withdrawn and the UN-only ones kept out of the valid lists, the groups in
// the regulation's order, what a screen reader says, and finding a row by a
// typed code.
#include "test_support.h"

#include "data/ghs_statements.h"
#include "ghs_reference.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <utility>

using namespace kemora;
using namespace kemora::test;
using namespace Qt::StringLiterals;

namespace {

QString q(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

GhsGroup groupOfReference(const QString &group)
{
    static const QHash<QString, GhsGroup> groups = {
        {u"physikalisch"_s, GhsGroup::Physical},
        {u"Gesundheit"_s, GhsGroup::Health},
        {u"Umwelt"_s, GhsGroup::Environmental},
        {u"EUH"_s, GhsGroup::EuSupplement},
        {u"Allgemein"_s, GhsGroup::General},
        {u"Prävention"_s, GhsGroup::Prevention},
        {u"Reaktion"_s, GhsGroup::Response},
        {u"Lagerung"_s, GhsGroup::Storage},
        {u"Entsorgung"_s, GhsGroup::Disposal},
    };
    if (!groups.contains(group))
        qFatal("unknown group in the reference: %s", qPrintable(group));
    return groups.value(group);
}

// The group a code belongs to by its letters and first digit, as the
// regulation sorts them.
std::optional<GhsGroup> groupOfCode(const QString &code)
{
    if (code.startsWith(u"EUH"_s))
        return GhsGroup::EuSupplement;
    const int digit = code.size() > 1 ? code[1].digitValue() : -1;
    if (code.startsWith(QLatin1Char('H')) && digit >= 2 && digit <= 4)
        return GhsGroup(int(GhsGroup::Physical) + digit - 2);
    if (code.startsWith(QLatin1Char('P')) && digit >= 1 && digit <= 5)
        return GhsGroup(int(GhsGroup::General) + digit - 1);
    return std::nullopt;
}

std::span<const GhsStatement> table(const QString &name)
{
    if (name == u"H"_s)
        return kHStatements;
    if (name == u"P"_s)
        return kPStatements;
    if (name == u"withdrawn H"_s)
        return kWithdrawnHStatements;
    if (name == u"withdrawn P"_s)
        return kWithdrawnPStatements;
    qFatal("no table %s", qPrintable(name));
}

const GhsStatement *find(std::span<const GhsStatement> statements, const QString &code)
{
    const auto it = std::find_if(
        statements.begin(), statements.end(), [&](const GhsStatement &s) { return q(s.code) == code; });
    return it == statements.end() ? nullptr : &*it;
}

QStringList codes(std::span<const GhsStatement> statements)
{
    QStringList out;
    for (const GhsStatement &s : statements)
        out.append(q(s.code));
    return out;
}

} // namespace

class TestGhsData : public QObject {
    Q_OBJECT
private slots:
    void statementsAsInReference_data();
    void statementsAsInReference();
    void onlyValidCodesOffered_data();
    void onlyValidCodesOffered();
    void groupsInOrder_data();
    void groupsInOrder();
    void shownTextsHaveNoMarkup();
    void spokenStatement_data();
    void spokenStatement();
    void typedCodeFindsRow_data();
    void typedCodeFindsRow();
};

// Every valid and every withdrawn row of the reference files, in the table it
// belongs to, with its group and the text the fill-in rule makes of it (the
// reference's text unchanged where it has no fill-in).
void TestGhsData::statementsAsInReference_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("group");
    QSet<QString> blanksUsed;
    for (const char *reference : kReferences) {
        const QString letter = QString(QLatin1Char(reference[0])).toUpper();
        for (const ReferenceRow &row : readReference(reference)) {
            const Validity v = validity(row);
            if (v == Validity::UnOnly)
                continue;
            const std::optional<QString> shown = expectedShown(row);
            if (!shown)
                QFAIL(qPrintable(row.code + u": a blank with no words written for it in kRowsWithBlanks"_s));
            if (kRowsWithBlanks.contains(row.code))
                blanksUsed.insert(row.code);
            const QString tableName = v == Validity::Withdrawn ? u"withdrawn "_s + letter : letter;
            QTest::newRow(qPrintable(row.code))
                << tableName << row.code << *shown << int(groupOfReference(row.group));
        }
    }
    // A written text that no row of the reference needs is a mistyped code.
    QCOMPARE(blanksUsed.size(), kRowsWithBlanks.size());
}

void TestGhsData::statementsAsInReference()
{
    QFETCH(QString, tableName);
    QFETCH(QString, code);
    QFETCH(QString, text);
    QFETCH(int, group);
    const GhsStatement *statement = find(table(tableName), code);
    QVERIFY2(statement, qPrintable(code + u" is missing from "_s + tableName));
    QCOMPARE(q(statement->text), text);
    QCOMPARE(int(statement->group), group);
    QCOMPARE(statement->withdrawn, tableName.startsWith(u"withdrawn"_s));
}

// Each table holds exactly its rows of the reference, in the reference's
// order: no withdrawn, annulled or UN-only code among the valid ones, nothing
// that the reference does not have, and the counts follow.
void TestGhsData::onlyValidCodesOffered_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QStringList>("expected");
    for (const char *reference : kReferences) {
        const QString letter = QString(QLatin1Char(reference[0])).toUpper();
        QStringList valid;
        QStringList withdrawn;
        for (const ReferenceRow &row : readReference(reference)) {
            if (validity(row) == Validity::Valid)
                valid.append(row.code);
            else if (validity(row) == Validity::Withdrawn)
                withdrawn.append(row.code);
        }
        QTest::newRow(qPrintable(letter)) << letter << valid;
        QTest::newRow(qPrintable(u"withdrawn "_s + letter)) << u"withdrawn "_s + letter << withdrawn;
    }
}

void TestGhsData::onlyValidCodesOffered()
{
    QFETCH(QString, tableName);
    QFETCH(QStringList, expected);
    const std::span<const GhsStatement> statements = table(tableName);
    QCOMPARE(codes(statements), expected);
    const bool withdrawn = tableName.startsWith(u"withdrawn"_s);
    for (const GhsStatement &s : statements)
        QVERIFY2(s.withdrawn == withdrawn, s.code.data());
}

void TestGhsData::groupsInOrder_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("H") << u"H"_s << int(GhsGroup::Physical) << int(GhsGroup::EuSupplement);
    QTest::newRow("P") << u"P"_s << int(GhsGroup::General) << int(GhsGroup::Disposal);
}

// Physical, health, environmental hazards, then EUH; P from general to
// disposal: each row in the group of its first digit, no group left empty
// and none coming back after the next has begun.
void TestGhsData::groupsInOrder()
{
    QFETCH(QString, tableName);
    QFETCH(int, first);
    QFETCH(int, last);
    QList<int> seen;
    for (const GhsStatement &s : table(tableName)) {
        const std::optional<GhsGroup> byCode = groupOfCode(q(s.code));
        QVERIFY2(byCode && *byCode == s.group, s.code.data());
        if (seen.isEmpty() || seen.last() != int(s.group))
            seen.append(int(s.group));
    }
    QList<int> expected;
    for (int g = first; g <= last; ++g)
        expected.append(g);
    QCOMPARE(seen, expected);
}

// What the supplier fills in never reaches the screen: no angle or square
// brackets, no ellipsis, no slash left hanging, no blank where a fill-in
// was taken out.
void TestGhsData::shownTextsHaveNoMarkup()
{
    static const QRegularExpression leftover(u"[<>\\[\\]…]|\\.\\.\\.|/[ ()]|[ (]/|  | [.,:;)]|^ | $|\\( "_s);
    for (const QString &name : {u"H"_s, u"P"_s, u"withdrawn H"_s, u"withdrawn P"_s}) {
        for (const GhsStatement &s : table(name)) {
            const QString text = q(s.text);
            QVERIFY2(!text.isEmpty(), s.code.data());
            const QRegularExpressionMatch m = leftover.match(text);
            QVERIFY2(!m.hasMatch(), qPrintable(q(s.code) + u": \""_s + m.captured() + u"\" in "_s + text));
            QCOMPARE(text.count(QLatin1Char('(')), text.count(QLatin1Char(')')));
        }
    }
}

void TestGhsData::spokenStatement_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("H318") << u"H"_s << u"H318"_s << u"H318: Verursacht schwere Augenschäden."_s;
    // As printed, without a full stop: none is added for the reader either.
    QTest::newRow("H300+H310") << u"H"_s << u"H300+H310"_s
                               << u"H300+H310: Lebensgefahr bei Verschlucken oder Hautkontakt"_s;
    QTest::newRow("EUH208") << u"H"_s << u"EUH208"_s
                            << u"EUH208: Enthält (Name des sensibilisierenden Stoffes). "
                               "Kann allergische Reaktionen hervorrufen."_s;
    QTest::newRow("P301+P310")
        << u"P"_s << u"P301+P310"_s
        << u"P301+P310: BEI VERSCHLUCKEN: Sofort GIFTINFORMATIONSZENTRUM/Arzt anrufen."_s;
    QTest::newRow("EUH001 withdrawn")
        << u"withdrawn H"_s << u"EUH001"_s
        << u"EUH001 (nicht mehr gültig): In trockenem Zustand explosionsgefährlich."_s;
    QTest::newRow("P281 withdrawn")
        << u"withdrawn P"_s << u"P281"_s
        << u"P281 (nicht mehr gültig): Vorgeschriebene persönliche Schutzausrüstung verwenden."_s;
}

void TestGhsData::spokenStatement()
{
    QFETCH(QString, tableName);
    QFETCH(QString, code);
    QFETCH(QString, spoken);
    const GhsStatement *statement = find(table(tableName), code);
    QVERIFY(statement);
    QCOMPARE(QString::fromStdString(kemora::spokenStatement(*statement)), spoken);
}

void TestGhsData::typedCodeFindsRow_data()
{
    QTest::addColumn<QString>("tableName");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("found"); // the code of the row; empty: none

    struct Case {
        const char *name;
        const char *table;
        const char *typed;
        const char *found;
    };
    static const Case cases[] = {
        {"letter and digit", "H", "H3", "H300"},
        {"number without letter", "H", "318", "H318"},
        {"first digit alone", "H", "2", "H200"},
        {"lower case", "H", "h31", "H310"},
        {"whole code", "H", "H420", "H420"},
        {"EUH before its numbers", "H", "EUH0", "EUH014"},
        {"first letter of EUH", "H", "E", "EUH014"},
        {"EUH in lower case", "H", "euh2", "EUH201"},
        {"EUH number alone", "H", "380", "EUH380"},
        {"letter after the number", "H", "201A", "EUH201A"},
        {"suffix in the typed case", "H", "H360Fd", "H360Fd"},
        {"suffix in capitals", "H", "H360FD", "H360FD"},
        {"suffix in neither case", "H", "h360fD", "H360FD"},
        {"suffix without letter", "H", "360Df", "H360Df"},
        {"suffix i in capitals", "H", "H350I", "H350i"},
        {"combination by its start", "H", "H300+H3", "H300+H310"},
        {"combination without letters", "H", "300+330", "H300+H330"},
        {"no such group", "H", "H5", ""},
        {"longer than any code", "H", "H3181", ""},
        {"P letter and digit", "P", "P3", "P301"},
        {"single before its combinations", "P", "P301", "P301"},
        {"combination after the plus", "P", "P301+", "P301+P310"},
        {"blanks as printed", "P", "P301 + P330", "P301+P330+P331"},
        {"three-part without letters", "P", "303+361", "P303+P361+P353"},
        {"second code is not searched", "P", "P310", "P310"},
        {"optional part of a code", "P", "P370+P380+P375[", "P370+P380+P375[+P378]"},
        {"disposal by digit", "P", "5", "P501"},
        {"H code in the P list", "P", "H3", ""},
        {"not a code", "P", "ä", ""},
        {"nothing typed", "P", "", ""},
        {"only blanks", "P", "  ", ""},
        {"withdrawn list", "withdrawn P", "P28", "P281"},
    };
    for (const Case &c : cases)
        QTest::newRow(c.name) << QString::fromUtf8(c.table) << QString::fromUtf8(c.typed)
                              << QString::fromUtf8(c.found);
}

void TestGhsData::typedCodeFindsRow()
{
    QFETCH(QString, tableName);
    QFETCH(QString, typed);
    QFETCH(QString, found);
    const std::span<const GhsStatement> statements = table(tableName);
    const QByteArray utf8 = typed.toUtf8();
    const std::optional<std::size_t> row
        = findStatement(statements, std::string_view(utf8.data(), utf8.size()));
    QCOMPARE(row ? q(statements[*row].code) : QString(), found);
}

QTEST_APPLESS_MAIN(TestGhsData)
#include "tst_ghs_data.moc"
