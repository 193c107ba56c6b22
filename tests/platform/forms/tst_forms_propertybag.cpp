// The forms runtime's property bag, its text form, the conversions between the
// runtime's value types, and the window layout data built on them.

#include <QtTest>

#include "platform/forms/common/fontobject.h"
#include "platform/forms/common/valueconvert.h"
#include "platform/forms/host/layoutdata.h"
#include "platform/forms/host/propertybag.h"

using ctl::Value;
using platform::PropertyBag;
using Type = ctl::Value::Type;

// Lets a data table hold a Type column, as conversions_data does; it has to stand before the first
// use of the type in addColumn or QFETCH.
Q_DECLARE_METATYPE(ctl::Value::Type)

class FormsPropertyBagTest : public QObject {
    Q_OBJECT

private slots:
    void namesMatchWithoutCaseAndWriteLowerCase();
    void missingEntryYieldsDefaultAndPresentOneAsStored();
    void valueEqualToDefaultIsNotStored_data();
    void valueEqualToDefaultIsNotStored();
    void textFormRoundTrips();
    void fontSizesReadBackTheSame_data();
    void fontSizesReadBackTheSame();
    void badLinesAreRejected_data();
    void badLinesAreRejected();
    void onlyNamesThatReadBackAreStored_data();
    void onlyNamesThatReadBackAreStored();
    void conversions_data();
    void conversions();
    void layoutDataKeepsOrderHeaderAndBadLines();

private:
    // Two fonts created alike: equal in their members, yet separate objects. They are members of
    // the test because the data function has returned by the time its rows are run.
    platform::ObjectRef<platform::StdFont> m_font
        = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create());
    platform::ObjectRef<platform::StdFont> m_sameFont
        = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create());
};

// The bag compares names without regard to case, and writeProperty stores them in lower case. A
// stored value keeps its own type, whatever the type of the default passed with it.
void FormsPropertyBagTest::namesMatchWithoutCaseAndWriteLowerCase()
{
    PropertyBag bag;
    QCOMPARE(bag.writeProperty(QStringLiteral("Font3D"), platform::int32Value(2), platform::int16Value(0)), ctl::kOk);
    QCOMPARE(bag.entries().first().name, QStringLiteral("font3d"));
    Value read;
    // The default is 16-bit, but the entry was written as 32-bit and must come back as such.
    QCOMPARE(bag.readProperty(QStringLiteral("FONT3D"), read, platform::int16Value(0)), ctl::kOk);
    QCOMPARE(read.type, Type::Int32);
    QCOMPARE(read.integer, 2);
    // Writing again under another case replaces the entry where it stands.
    bag.writeProperty(
        QStringLiteral("Caption"), platform::stringValue(QStringLiteral("Quit")), platform::stringValue(QString()));
    bag.writeProperty(QStringLiteral("font3D"), platform::int32Value(3), platform::int16Value(0));
    // Two entries, not three: the second write to font3d found the first one and left it ahead of
    // caption, so rewriting a property does not reorder the text form.
    QCOMPARE(bag.entries().size(), 2);
    QCOMPARE(bag.entries().at(0).name, QStringLiteral("font3d"));
    QCOMPARE(bag.entries().at(1).name, QStringLiteral("caption"));
    QCOMPARE(bag.value(QStringLiteral("Font3d")).integer, 3);
    // The bag remembers the name as the caller of readProperty spelled it. The value() call just
    // before, with another spelling, leaves it alone.
    QCOMPARE(bag.lastRead(), QStringLiteral("FONT3D"));
}

void FormsPropertyBagTest::missingEntryYieldsDefaultAndPresentOneAsStored()
{
    PropertyBag bag;
    bag.set(QStringLiteral("whatsthishelpid"), platform::int16Value(5));
    Value read;
    // A 16-bit entry comes back as it is stored; the reader converts.
    bag.readProperty(QStringLiteral("WhatsThisHelpID"), read, platform::int16Value(0));
    QCOMPARE(read.type, Type::Int16);
    Value wide;
    QCOMPARE(platform::convertValue(read, Type::Int32, &wide), ctl::kOk);
    QCOMPARE(wide.integer, 5);
    // Without an entry the default is handed out with its type, replacing what read held from the
    // earlier call.
    bag.readProperty(QStringLiteral("Caption"), read, platform::stringValue(QStringLiteral("dflt")));
    QCOMPARE(read.type, Type::String);
    QCOMPARE(read.string, QStringLiteral("dflt"));
}

void FormsPropertyBagTest::valueEqualToDefaultIsNotStored_data()
{
    // The rows borrow the fonts; the test holds them.
    auto *font = m_font.get();
    auto *same = m_sameFont.get();
    QTest::addColumn<Value>("value");
    QTest::addColumn<Value>("defaultValue");
    QTest::addColumn<bool>("stored");
    // Integers are compared by value across their widths, so a 32-bit 0 equals a 16-bit 0 and is
    // left out.
    QTest::newRow("32-bit 0, 16-bit default 0") << platform::int32Value(0) << platform::int16Value(0) << false;
    QTest::newRow("32-bit 5, 16-bit default 0") << platform::int32Value(5) << platform::int16Value(0) << true;
    QTest::newRow("true, default true") << platform::boolValue(true) << platform::boolValue(true) << false;
    QTest::newRow("false, default true") << platform::boolValue(false) << platform::boolValue(true) << true;
    QTest::newRow("empty text") << platform::stringValue(QString()) << platform::stringValue(QString()) << false;
    QTest::newRow("text differing in case")
        << platform::stringValue(QStringLiteral("a")) << platform::stringValue(QStringLiteral("A")) << true;
    QTest::newRow("no picture") << platform::pictureValue(nullptr) << platform::pictureValue(nullptr) << false;
    QTest::newRow("the same font object") << platform::fontValue(font) << platform::fontValue(font) << false;
    // Fonts are compared by identity, not by members: an equal font in another object still counts
    // as different from the default and is stored.
    QTest::newRow("an equal but other font object") << platform::fontValue(font) << platform::fontValue(same) << true;
}

void FormsPropertyBagTest::valueEqualToDefaultIsNotStored()
{
    QFETCH(Value, value);
    QFETCH(Value, defaultValue);
    QFETCH(bool, stored);
    PropertyBag bag;
    // The earlier entry makes the two outcomes distinct: a value equal to the default must remove
    // it, not merely fail to be written, or a stale value would be read back later. Any other
    // value must replace it, type included.
    bag.set(QStringLiteral("entry"), platform::stringValue(QStringLiteral("earlier")));
    QCOMPARE(bag.writeProperty(QStringLiteral("Entry"), value, defaultValue), ctl::kOk);
    if (stored) {
        QCOMPARE(bag.entries().size(), 1);
        QCOMPARE(bag.entries().first().value.type, value.type);
    } else {
        QVERIFY(bag.isEmpty());
    }
}

void FormsPropertyBagTest::textFormRoundTrips()
{
    PropertyBag bag;
    bag.set(QStringLiteral("i16"), platform::int16Value(-32768));
    bag.set(QStringLiteral("i32"), platform::int32Value(2147483647));
    bag.set(QStringLiteral("flag"), platform::boolValue(false));
    bag.set(QStringLiteral("single"), platform::singleValue(0.1f));
    // Holds the characters the quoted form must escape: quote, backslash, line feed, tab and a
    // control character. The umlaut is written as it is. An unescaped line feed would break the
    // entry in two when the text is split into lines below.
    bag.set(QStringLiteral("text"), platform::stringValue(QStringLiteral("a \"quoted\" \\ line\nnext\tä\u0001")));
    auto font
        = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create(QStringLiteral("Courier New"), 9.75));
    font->setBold(true);
    font->setItalic(true);
    font->setCharset(2);
    bag.set(QStringLiteral("font"), platform::fontValue(font.get()));
    bag.set(QStringLiteral("nofont"), platform::fontValue(nullptr));
    // A face name that looks like a placeholder is kept as it is.
    auto odd = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create(QStringLiteral("a%1b%4"), 8));
    bag.set(QStringLiteral("oddfont"), platform::fontValue(odd.get()));
    bag.set(QStringLiteral("empty"), Value());
    const QString text = bag.toText();
    QCOMPARE(text.section(QLatin1Char('\n'), 4, 4),
        QStringLiteral("text = str \"a \\\"quoted\\\" \\\\ line\\nnext\\tä\\u0001\""));
    QCOMPARE(text.section(QLatin1Char('\n'), 5, 5),
        QStringLiteral("font = font \"Courier New\" size=9.75 weight=700 charset=2 bold=true italic=true "
                       "underline=false strikethrough=false"));

    PropertyBag parsed;
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        QString error;
        QVERIFY2(parsed.parseLine(line, &error), qPrintable(line + QLatin1String(": ") + error));
    }
    // Equal text covers the order and the entries not looked at singly, such as nofont and empty.
    // The checks after it look at the values, since text alone would not show a value that was
    // misread and written back alike.
    QCOMPARE(parsed.toText(), text);
    QCOMPARE(parsed.value(QStringLiteral("single")).single, 0.1f);
    QCOMPARE(parsed.value(QStringLiteral("text")).string, bag.value(QStringLiteral("text")).string);
    // Parsing creates new font objects, so they are compared by their members, not by pointer.
    QVERIFY(platform::sameFontMembers(parsed.value(QStringLiteral("font")).font, font.get()));
    QVERIFY(platform::sameFontMembers(parsed.value(QStringLiteral("oddfont")).font, odd.get()));
}

void FormsPropertyBagTest::fontSizesReadBackTheSame_data()
{
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("written");
    QTest::newRow("layout size") << 8.25 << QStringLiteral("8.25");
    // The font object itself drops the digits past the fourth decimal: 9.123449 is held, and so
    // written, as 9.1234.
    QTest::newRow("kept to ten-thousandths") << 9.123449 << QStringLiteral("9.1234");
    QTest::newRow("eleven digits") << 1234567.1234 << QStringLiteral("1234567.1234");
    QTest::newRow("too large for ten-thousandths") << 8.777777777777778e+34 << QStringLiteral("8.777777777777778e+34");
    // All sixteen digits are needed here; a form with fifteen would lose the last decimal.
    QTest::newRow("just below where fractions end") << 112589990684.2623 << QStringLiteral("112589990684.2623");
    QTest::newRow("negative") << -0.5 << QStringLiteral("-0.5");
}

// Whatever size a font holds, the text form writes it so that it reads back as
// the same size and is written again the same.
void FormsPropertyBagTest::fontSizesReadBackTheSame()
{
    QFETCH(double, size);
    QFETCH(QString, written);
    auto font = platform::ObjectRef<platform::StdFont>::adopt(platform::StdFont::create(QStringLiteral("Arial"), size));
    PropertyBag bag;
    bag.set(QStringLiteral("font"), platform::fontValue(font.get()));
    const QString text = bag.toText();
    // The blank after the number is part of the match, so that 8.25 is not found at the start of a
    // longer number.
    QVERIFY2(text.contains(QLatin1String(" size=") + written + QLatin1Char(' ')), qPrintable(text));
    PropertyBag parsed;
    QString error;
    // toText ends the entry with a line feed, while parseLine takes a line without its end.
    QVERIFY2(parsed.parseLine(text.chopped(1), &error), qPrintable(text + error));
    // Compared with the size the font holds, not the one asked for, because the font may have
    // rounded it. QCOMPARE allows doubles a small relative difference, about 0.1 at
    // 112589990684.2623, so it is the text comparison after it that catches a lost last digit.
    QCOMPARE(parsed.value(QStringLiteral("font")).font->size(), font->size());
    QCOMPARE(parsed.toText(), text);
}

void FormsPropertyBagTest::badLinesAreRejected_data()
{
    QTest::addColumn<QString>("line");
    QTest::newRow("no separator") << QStringLiteral("caption str \"x\"");
    QTest::newRow("unknown type") << QStringLiteral("caption = text \"x\"");
    // The largest 16-bit value is 32767; the number must be refused, not wrapped or cut.
    QTest::newRow("16-bit out of range") << QStringLiteral("n = i16 40000");
    QTest::newRow("not a number") << QStringLiteral("n = i32 four");
    QTest::newRow("not a boolean") << QStringLiteral("b = bool yes");
    QTest::newRow("open quote") << QStringLiteral("s = str \"abc");
    QTest::newRow("text after quote") << QStringLiteral("s = str \"abc\" x");
    QTest::newRow("bad font member") << QStringLiteral("f = font \"Arial\" size=big");
    // Qt's own number parsing accepts nan and inf, so a successful conversion to double is not
    // enough to take a font size.
    QTest::newRow("font size not a number") << QStringLiteral("f = font \"Arial\" size=nan");
    QTest::newRow("endless font size") << QStringLiteral("f = font \"Arial\" size=inf");
    QTest::newRow("bad picture") << QStringLiteral("p = picture bm90IGEgcG5n");
    QTest::newRow("blank name") << QStringLiteral("  = i16 5");
    QTest::newRow("name of a comment") << QStringLiteral("#n = i16 5");
}

void FormsPropertyBagTest::badLinesAreRejected()
{
    QFETCH(QString, line);
    PropertyBag bag;
    QString error;
    // A refused line must give a reason and leave the bag as it was, with no half-read entry.
    QVERIFY(!bag.parseLine(line, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(bag.isEmpty());
}

// A name is valid when a line written with it gives the same name back. The line has the form
// "name = type value", is split at " = ", and is a comment when it begins with #.
void FormsPropertyBagTest::onlyNamesThatReadBackAreStored_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::newRow("empty") << QString() << false;
    QTest::newRow("blanks only") << QStringLiteral("   ") << false;
    // Written out, this would read "caption = = i16 8", and the first separator in it already
    // stands after caption.
    QTest::newRow("ends in blank and equals sign") << QStringLiteral("caption =") << false;
    QTest::newRow("holds the separator") << QStringLiteral("a = b") << false;
    QTest::newRow("leading blank") << QStringLiteral(" caption") << false;
    QTest::newRow("trailing blank") << QStringLiteral("caption ") << false;
    QTest::newRow("line feed inside") << QStringLiteral("cap\ntion") << false;
    QTest::newRow("begins like a comment") << QStringLiteral("#caption") << false;
    QTest::newRow("equals sign without blanks") << QStringLiteral("a=b") << true;
    // "a =b = i16 8" still splits in the right place, because " =b" lacks the blank after the
    // equals sign.
    QTest::newRow("blank before equals sign only") << QStringLiteral("a =b") << true;
    QTest::newRow("blank inside") << QStringLiteral("tool tip") << true;
    QTest::newRow("ordinary") << QStringLiteral("_ExtentX") << true;
}

void FormsPropertyBagTest::onlyNamesThatReadBackAreStored()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QCOMPARE(PropertyBag::isValidName(name), valid);
    PropertyBag bag;
    // The bag itself refuses a bad name, so nothing gets in that its text form could not give
    // back.
    QCOMPARE(bag.writeProperty(name, platform::int32Value(7), platform::int16Value(0)),
        valid ? ctl::kOk : ctl::kInvalidArgument);
    // For a valid name this replaces the 7 just written, so 8 is read below. For a bad name set
    // stores nothing and says nothing.
    bag.set(name, platform::int16Value(8));
    Value read;
    QCOMPARE(bag.readProperty(name, read, platform::int16Value(-1)), valid ? ctl::kOk : ctl::kInvalidArgument);
    if (!valid) {
        QVERIFY(bag.isEmpty());
        // Even when the name is refused, readProperty fills in the default, so the reader is left
        // with a usable value.
        QCOMPARE(read.integer, -1);
        return;
    }
    QCOMPARE(read.integer, 8);
    // What is written reads back the same.
    PropertyBag parsed;
    const QString text = bag.toText();
    QString error;
    QVERIFY2(parsed.parseLine(text.chopped(1), &error), qPrintable(text + error));
    QCOMPARE(parsed.entries().size(), 1);
    // Unlike writeProperty, set keeps the case it is given, and so does parsing: "_ExtentX" comes
    // back as "_ExtentX".
    QCOMPARE(parsed.entries().first().name, name);
    QCOMPARE(parsed.toText(), text);
}

void FormsPropertyBagTest::conversions_data()
{
    QTest::addColumn<Value>("in");
    QTest::addColumn<Type>("to");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("result");
    QTest::newRow("16 to 32") << platform::int16Value(-7) << Type::Int32 << true << QStringLiteral("-7");
    QTest::newRow("32 to 16 in range") << platform::int32Value(32767) << Type::Int16 << true << QStringLiteral("32767");
    QTest::newRow("32 to 16 overflow") << platform::int32Value(32768) << Type::Int16 << false << QString();
    // True becomes -1 as a number, not 1.
    QTest::newRow("true to 16") << platform::boolValue(true) << Type::Int16 << true << QStringLiteral("-1");
    QTest::newRow("number text to 32") << platform::stringValue(QStringLiteral(" 12 ")) << Type::Int32 << true
                                       << QStringLiteral("12");
    // A half goes to the even neighbour, so 2.5 gives 2, where rounding up would give 3.
    QTest::newRow("half rounds to even") << platform::singleValue(2.5f) << Type::Int16 << true << QStringLiteral("2");
    QTest::newRow("word to 32") << platform::stringValue(QStringLiteral("twelve")) << Type::Int32 << false << QString();
    QTest::newRow("nonzero to bool") << platform::int32Value(3) << Type::Bool << true << QStringLiteral("True");
    // The words for booleans are read in either case but written with a capital.
    QTest::newRow("text False to bool") << platform::stringValue(QStringLiteral("false")) << Type::Bool << true
                                        << QStringLiteral("False");
    QTest::newRow("bool to text") << platform::boolValue(false) << Type::String << true << QStringLiteral("False");
    QTest::newRow("number to text") << platform::int32Value(70000) << Type::String << true << QStringLiteral("70000");
    // An empty value converts to zero instead of failing.
    QTest::newRow("nothing to 16") << Value() << Type::Int16 << true << QStringLiteral("0");
    QTest::newRow("font to text") << platform::fontValue(nullptr) << Type::String << false << QString();
    QTest::newRow("number to font") << platform::int16Value(1) << Type::Font << false << QString();
    QTest::newRow("text to picture") << platform::stringValue(QStringLiteral("x")) << Type::Picture << false
                                     << QString();
}

void FormsPropertyBagTest::conversions()
{
    QFETCH(Value, in);
    QFETCH(Type, to);
    QFETCH(bool, ok);
    QFETCH(QString, result);
    // The starting text shows whether a failed conversion wrote to its target: it must still be
    // there afterwards.
    Value out = platform::stringValue(QStringLiteral("untouched"));
    const ctl::HResult hr = platform::convertValue(in, to, &out);
    if (!ok) {
        QCOMPARE(hr, ctl::kTypeMismatch);
        QCOMPARE(out.string, QStringLiteral("untouched"));
        return;
    }
    QCOMPARE(hr, ctl::kOk);
    QCOMPARE(out.type, to);
    Value text;
    // Results of different types share one text column, so the converted value is turned into text
    // once more before it is compared. A boolean is therefore expected as "True" or "False".
    QCOMPARE(platform::convertValue(out, Type::String, &text), ctl::kOk);
    QCOMPARE(text.string, result);
}

// Reads a layout, checks that nothing is sorted or lost, then checks that bad lines spoil as
// little as possible around them.
void FormsPropertyBagTest::layoutDataKeepsOrderHeaderAndBadLines()
{
    // Section B(2) stands before A, and z before a, so any sorting on the way through would show
    // in the comparison of the texts.
    const QByteArray text = "# header one\n# header two\n\n[B(2)]\nz = i32 1\na = i16 2\n\n[A]\ncaption = str \"x\"\n";
    const platform::LayoutData data = platform::LayoutData::parse(text);
    QVERIFY(data.error().isEmpty());
    // The inner parentheses keep the macro from taking the comma between the two strings as the
    // end of an argument.
    QCOMPARE(data.header(), (QStringList {QStringLiteral("# header one"), QStringLiteral("# header two")}));
    QCOMPARE(data.sections().size(), 2);
    QVERIFY(data.section(QStringLiteral("b(2)")));
    QCOMPARE(data.section(QStringLiteral("B(2)"))->bag.entries().first().name, QStringLiteral("z"));
    QCOMPARE(data.toText(), text);
    QCOMPARE(platform::LayoutData::sectionName(QStringLiteral("B"), 2), QStringLiteral("B(2)"));
    // An index of -1 stands for a control without one, and the name is then left without
    // parentheses.
    QCOMPARE(platform::LayoutData::sectionName(QStringLiteral("A"), -1), QStringLiteral("A"));

    const platform::LayoutData bad
        = platform::LayoutData::parse("stray = i16 1\n[A]\ngood = i16 1\nbroken\nlater = i16 2\n[B]\nok = i16 3\n");
    // The stray entry is reported for the whole layout, yet reading goes on to the sections after
    // it.
    QCOMPARE(bad.error(), QStringLiteral("line 1: an entry outside any control's section"));
    QCOMPARE(bad.section(QStringLiteral("A"))->error.left(7), QStringLiteral("line 4:"));
    // Only "broken", the fourth line, is dropped. The entries before and after it are both kept,
    // and the error stays with section A, so B is unaffected.
    QCOMPARE(bad.section(QStringLiteral("A"))->bag.entries().size(), 2);
    QVERIFY(bad.section(QStringLiteral("B"))->error.isEmpty());

    // A comment line ending in CR CR LF reads, writes and reads back the same.
    const platform::LayoutData crs = platform::LayoutData::parse("# note\r\r\n[A]\ncaption = str \"x\"\n");
    QCOMPARE(crs.header(), QStringList {QStringLiteral("# note")});
    // Had the first reading left one CR in the header, it would be written before the line feed
    // and vanish on the second reading, and the two headers would differ.
    QCOMPARE(platform::LayoutData::parse(crs.toText()).header(), crs.header());
}

// Runs with a core application only, without a GUI, so a test that needs widgets cannot be added
// here.
QTEST_GUILESS_MAIN(FormsPropertyBagTest)
#include "tst_forms_propertybag.moc"
