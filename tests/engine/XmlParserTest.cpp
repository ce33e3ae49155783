/*
 * Runs xmlParser over documents from disk, from a mounted archive and through external entities,
 * and compares the callbacks it makes with the expected ones. RecordingParser turns start and end
 * callbacks into lines of text and gathers character data apart from them, so a test can state its
 * expectation as a list of strings. The fixture puts files into the data folder and an entry of
 * the same name into an archive, with different root elements, so the recorded events show which
 * source was read. The last test uses xmlAttributes without a parser.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ArgumentException.h"
#include "DataFolderTest.h"
#include "EncodingException.h"
#include "Exception.h"
#include "osText.h"
#include "xmlParser.h"
#include "zebvfs.h"
#include "zpackWriter.h"

namespace {

// Writes every event down as a line of text; an element named "boom" throws.
class RecordingParser : public xmlParser {
public:
    void startElement(const std::u16string &name, const xmlAttributes &attributes) override {
        // Thrown before the line is recorded, so a "boom" element leaves no trace in events.
        if (name == u"boom") throw ArgumentException(u"test", 1, u"boom");
        std::string line = "<" + osToUtf8(name);
        for (int32_t i = 0; i < attributes.count(); ++i) {
            // Looking the value up by name resolves an "@" value through the string table; valueAt
            // would give the text as written.
            line += " " + osToUtf8(attributes.nameAt(i)) + "=" + osToUtf8(attributes.value(attributes.nameAt(i)));
        }
        events.push_back(line + ">");
    }
    void endElement(const std::u16string &name) override { events.push_back("</" + osToUtf8(name) + ">"); }
    // Text can arrive in several pieces, split at entities and child elements, so it is appended
    // and not assigned. The length counts UTF-16 units.
    void characters(const char16_t *text, int32_t length) override { this->text.append(text, length); }

    std::vector<std::string> events;
    std::u16string text;
};

// DISKPATH is a placeholder that SetUp replaces with the full path of a file that exists, so
// leaving that entity out cannot be put down to a missing file.
const std::string kEntityDocument = R"(<?xml version="1.0"?>
<!DOCTYPE r [
  <!ENTITY inArchive SYSTEM "parts/inner.xml">
  <!ENTITY onDisk SYSTEM "DISKPATH">
  <!ENTITY viaMount SYSTEM "std:loose.xml">
  <!ENTITY upward SYSTEM "../outside.xml">
  <!ENTITY missing SYSTEM "parts/missing.xml">
  <!ENTITY loop SYSTEM "parts/loop.xml">
]>
<r>&inArchive;&onDisk;&viaMount;&upward;&missing;</r>)";

// A data folder as the current directory with loose files, and an archive as the default mount.
class XmlParserTest : public DataFolderTest {
protected:
    void SetUp() override {
        // The base class provides the folder used below; if its set-up fails fatally, this one
        // stops as well.
        ASSERT_NO_FATAL_FAILURE(DataFolderTest::SetUp());
        const std::string secret = dir_.write("secret.xml", "<secret/>");
        dir_.write("outside.xml", "<outside/>");
        // The archive gets a doc.xml too, with the root archive instead of disk.
        dir_.write("data/doc.xml", "<disk/>");
        dir_.write("data/loose.xml", "<loose/>");
        // The colon is part of the file name. It lets "nomount:doc.xml" open as an ordinary path
        // when no mount has that name.
        dir_.write("data/nomount:doc.xml", "<colon/>");
        dir_.write("data/empty.xml", "");

        std::string entities = kEntityDocument;
        // 8 is the length of "DISKPATH".
        entities.replace(entities.find("DISKPATH"), 8, secret);
        zpackWriter writer;
        writer.add(u"doc.xml", bytesOf("<archive/>"));
        writer.add(u"entities.xml", bytesOf(entities));
        // The document refers to loop, and the file behind loop refers to loop again, which closes
        // the cycle.
        writer.add(u"loop.xml", bytesOf("<!DOCTYPE r [<!ENTITY loop SYSTEM \"parts/loop.xml\">]><r>&loop;</r>"));
        writer.add(u"parts/inner.xml", bytesOf("<inner/>"));
        writer.add(u"parts/loop.xml", bytesOf("<again>&loop;</again>"));
        mount(writer);
    }
};

TEST_F(XmlParserTest, PathsRouteToDiskOrTheFileSystem) {
    struct Case {
        std::u16string path;
        std::vector<std::string> events;
    };
    // A bare name goes to the default mount, "std:" and an absolute path go to the disk, and an
    // unknown prefix makes the whole string a disk path.
    const std::vector<Case> cases = {
        {u"doc.xml", {"<archive>", "</archive>"}},     {u"archive:doc.xml", {"<archive>", "</archive>"}},
        {u"std:doc.xml", {"<disk>", "</disk>"}},       {osToUtf16(dir_.file("data/doc.xml")), {"<disk>", "</disk>"}},
        {u"nomount:doc.xml", {"<colon>", "</colon>"}},  // no such mount: a disk path
    };
    for (const Case &c : cases) {
        RecordingParser parser;
        EXPECT_TRUE(parser.parseFile(c.path, false)) << osToUtf8(c.path);
        EXPECT_EQ(parser.events, c.events) << osToUtf8(c.path);
    }
}

TEST_F(XmlParserTest, MissingOrEmptyFilesAnswerFalse) {
    // An existing file without content (std:empty.xml) gives the same answer as an absent one, and
    // an empty path is no error of its own.
    for (const std::u16string &path : {std::u16string(), std::u16string(u"missing.xml"),
                                       std::u16string(u"std:missing.xml"), std::u16string(u"std:empty.xml"),
                                       std::u16string(u"/no/such/file.xml"), std::u16string(u"other:missing.xml")}) {
        RecordingParser parser;
        EXPECT_FALSE(parser.parseFile(path, true)) << osToUtf8(path);
        EXPECT_TRUE(parser.events.empty());
    }
}

TEST_F(XmlParserTest, MalformedAnswersFalseAfterWhatWasDelivered) {
    // The b element is still open when </a> arrives. The two start events before the error have
    // been delivered by then and are not taken back, so a handler must cope with elements that do
    // not end.
    const std::string path = dir_.write("bad.xml", "<a><b x=\"1\"></a>");
    RecordingParser parser;
    EXPECT_FALSE(parser.parseFile(osToUtf16(path), false));
    EXPECT_EQ(parser.events, (std::vector<std::string>{"<a>", "<b x=1>"}));
}

TEST_F(XmlParserTest, UnknownEncodingThrows) {
    const std::string path = dir_.write("enc.xml", "<?xml version=\"1.0\" encoding=\"x-klingon\"?><a/>");
    RecordingParser parser;
    // Unlike malformed text, which answers false, an encoding nobody can decode is reported by an
    // exception. The test also fixes its message and source name.
    try {
        parser.parseFile(osToUtf16(path), false);
        FAIL() << "no exception";
    } catch (const EncodingException &e) {
        EXPECT_EQ(e.message, u"unknown encoding");
        EXPECT_EQ(std::u16string(e.sourceFile), u"xmlParser");
    }
    // Encodings expat knows are read.
    const std::string latin = dir_.write("latin.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><a t=\"\xe9\"/>");
    RecordingParser reader;
    EXPECT_TRUE(reader.parseFile(osToUtf16(latin), false));
    // The single byte E9 is é in ISO-8859-1; after the way through UTF-16 it is recorded as the
    // two UTF-8 bytes C3 A9.
    EXPECT_EQ(reader.events.at(0), "<a t=\xc3\xa9>");
}

TEST_F(XmlParserTest, HandlerExceptionStopsTheParseAndPassesOut) {
    const std::string path = dir_.write("boom.xml", "<a><b/><boom/><c/></a>");
    RecordingParser parser;
    EXPECT_THROW(parser.parseFile(osToUtf16(path), false), ArgumentException);
    // The b element before the throw is complete, a has no end event, and c is not reached.
    EXPECT_EQ(parser.events, (std::vector<std::string>{"<a>", "<b>", "</b>"}));
    // The parser serves again afterwards.
    parser.events.clear();
    // A full second parse shows that neither the exception nor the earlier document's state stays
    // behind in the parser.
    EXPECT_TRUE(parser.parseFile(u"doc.xml", false));
    EXPECT_EQ(parser.events.size(), 2u);
}

TEST_F(XmlParserTest, CharacterDataOnlyWhenAskedAndInUtf16) {
    // The literal is split after \x9f because the following e is a hexadecimal digit and would be
    // taken into the escape.
    const std::string path = dir_.write("text.xml",
                                        "<a>Gr\xc3\xbc\xc3\x9f"
                                        "e &amp; \xf0\x9d\x84\x9e<b/>tail</a>");
    RecordingParser without;
    EXPECT_TRUE(without.parseFile(osToUtf16(path), false));
    EXPECT_TRUE(without.text.empty());
    RecordingParser with;
    EXPECT_TRUE(with.parseFile(osToUtf16(path), true));
    // Text before and after <b/> joins up without a gap. U+1D11E lies outside the 16-bit range, so
    // its four UTF-8 bytes must come out as a surrogate pair.
    EXPECT_EQ(with.text, u"Grüße & \U0001D11Etail");
}

TEST_F(XmlParserTest, StringTableResolvesAtValues) {
    // The four attributes cover a known key, an unknown key, an "@" that is not the first
    // character, and an "@" with nothing after it. Just the first is replaced; the others keep
    // their text, including the "@".
    const std::string path = dir_.write("at.xml", "<a known=\"@title\" unknown=\"@nothing\" plain=\"x@y\" at=\"@\"/>");
    const xmlStringTable table = {{u"title", u"Quenthira"}};
    RecordingParser with;
    with.setStringTable(&table);
    EXPECT_TRUE(with.parseFile(osToUtf16(path), false));
    EXPECT_EQ(with.events.at(0), "<a known=Quenthira unknown=@nothing plain=x@y at=@>");
    RecordingParser without;
    EXPECT_TRUE(without.parseFile(osToUtf16(path), false));
    EXPECT_EQ(without.events.at(0), "<a known=@title unknown=@nothing plain=x@y at=@>");
}

// Names and values come as written, in document order, whatever is read of them and in which
// order; copies kept by a reader outlive the parser.
TEST_F(XmlParserTest, AttributesAsWrittenAndKeptCopies) {
    class KeepingParser : public xmlParser {
    public:
        void startElement(const std::u16string &name, const xmlAttributes &attributes) override {
            // Looked up before any of its names is read.
            if (name == u"b" && attributes.count() > 0) {
                EXPECT_EQ(attributes.value(u"\u00f1"), u"\u00fc");
            }
            // The attributes come in by reference, so a copy is stored; whether that copy stands
            // on its own is what the checks after the parse find out.
            kept.push_back(attributes);
            starts.push_back(name);
        }
        void endElement(const std::u16string &name) override { ends.push_back(name); }
        std::vector<xmlAttributes> kept;
        std::vector<std::u16string> starts, ends;
    };
    const std::string path = dir_.write("names.xml",
                                        "<gr\xc3\xbc\xc3\x9f"
                                        "e z=\"1\" a=\"\xc3\xa9t\xc3\xa9\" id=\"@title\">"
                                        "<b \xc3\xb1=\"\xc3\xbc\" z=\"2\"/><b/></gr\xc3\xbc\xc3\x9f"
                                        "e>");
    // Declared outside the inner block because the kept attributes still look up "@title" in this
    // table after the parser is gone.
    const xmlStringTable table = {{u"title", u"Quenthira"}};
    std::vector<xmlAttributes> kept;
    {
        KeepingParser parser;
        parser.setStringTable(&table);
        EXPECT_TRUE(parser.parseFile(osToUtf16(path), false));
        EXPECT_EQ(parser.starts, (std::vector<std::u16string>{u"grüße", u"b", u"b"}));
        EXPECT_EQ(parser.ends, (std::vector<std::u16string>{u"b", u"b", u"grüße"}));
        // Moved out before the closing brace destroys the parser, so the checks below run on the
        // copies alone.
        kept = std::move(parser.kept);
    }
    ASSERT_EQ(kept.size(), 3u);
    const xmlAttributes &outer = kept[0];
    ASSERT_EQ(outer.count(), 3);
    EXPECT_EQ(outer.nameAt(0), u"z");
    EXPECT_EQ(outer.nameAt(1), u"a");
    EXPECT_EQ(outer.nameAt(2), u"id");
    EXPECT_EQ(outer.valueAt(1), u"été");
    // Reading by index gives the raw text, reading by name gives the resolved one. Code that needs
    // what the document literally says must use valueAt.
    EXPECT_EQ(outer.valueAt(2), u"@title");
    EXPECT_EQ(outer.value(u"id"), u"Quenthira");
    EXPECT_FALSE(outer.has(u"\u00f1"));
    EXPECT_TRUE(kept[1].has(u"\u00f1"));
    EXPECT_EQ(kept[1].value(u"z"), u"2");
    EXPECT_EQ(kept[2].count(), 0);
}

// Entities resolve only to names inside the archive; disk paths, other mounts, missing names
// and the refusing option leave them out without failing the document.
TEST_F(XmlParserTest, ExternalEntitiesStayInsideTheArchive) {
    RecordingParser parser;
    EXPECT_TRUE(parser.parseFile(u"entities.xml", false));
    // Of the five references in the document, just inArchive adds events. The other four vanish
    // without making parseFile answer false.
    EXPECT_EQ(parser.events, (std::vector<std::string>{"<r>", "<inner>", "</inner>", "</r>"}));

    RecordingParser refusing;
    refusing.setExternalEntitiesRefused(true);
    EXPECT_TRUE(refusing.parseFile(u"entities.xml", false));
    // With refusal switched on, even the entity inside the archive is left out.
    EXPECT_EQ(refusing.events, (std::vector<std::string>{"<r>", "</r>"}));
}

// A cycle of entities is refused by expat; a long chain of distinct ones is read to a bounded depth.
TEST_F(XmlParserTest, EntityCyclesAndLongChainsEnd) {
    RecordingParser looping;
    EXPECT_TRUE(looping.parseFile(u"loop.xml", false));
    // The nested &loop; ends the entity's own parse before </again>, so that end event is absent,
    // while the outer document still closes r and succeeds.
    EXPECT_EQ(looping.events, (std::vector<std::string>{"<r>", "<again>", "</r>"}));

    std::string declarations, expected;
    zpackWriter writer;
    // Part i holds one element around a reference to the next: c1.xml is <c1>&e2;</c1>, and so on
    // to c12.xml. Its &e13; is an internal entity with plain text, so the chain has a proper end
    // and any cut comes from the depth bound.
    for (int i = 1; i <= 12; ++i) {
        const std::string n = std::to_string(i);
        declarations += "<!ENTITY e" + n + " SYSTEM \"c" + n + ".xml\">";
        const std::string part = "<c" + n + ">&e" + std::to_string(i + 1) + ";</c" + n + ">";
        writer.add(osToUtf16("c" + n + ".xml"), bytesOf(part));
    }
    writer.add(u"chain.xml", bytesOf("<!DOCTYPE r [" + declarations + "<!ENTITY e13 \"end\">]><r>&e1;</r>"));
    ASSERT_TRUE(writer.write("chain.z"));
    // The new archive takes over the mount name used by the fixture, so the bare name chain.xml is
    // found in it.
    zebvfsMountArchive(u"archive", u"chain.z");
    RecordingParser chain;
    EXPECT_TRUE(chain.parseFile(u"chain.xml", false));
    std::vector<std::string> starts;
    for (const std::string &event : chain.events) {
        // Recorded lines begin with "<", and an end event has "/" as its second character.
        if (event[1] != '/') starts.push_back(event);
    }
    // Eight of the twelve parts are opened. The reference inside c8 is left out, and the parse as
    // a whole still answers true.
    EXPECT_EQ(starts,
              (std::vector<std::string>{"<r>", "<c1>", "<c2>", "<c3>", "<c4>", "<c5>", "<c6>", "<c7>", "<c8>"}));
}

TEST(XmlAttributes, LookUpAndCopy) {
    const xmlStringTable table = {{u"t", u"text"}};
    xmlAttributes attributes(&table);
    attributes.add(u"id", u"first");
    // With a repeated name the first value wins on lookup, although both are added.
    attributes.add(u"id", u"second");
    attributes.add(u"Name", u"@t");
    const xmlAttributes copy = attributes;
    // The copy must answer like the original and share the address of the string table, so the
    // table has to outlive both.
    for (const xmlAttributes *a : std::vector<const xmlAttributes *>{&attributes, &copy}) {
        EXPECT_TRUE(a->has(u"id"));
        EXPECT_FALSE(a->has(u"name"));  // case-sensitive
        EXPECT_EQ(a->value(u"id"), u"first");
        EXPECT_EQ(a->value(u"Name"), u"text");
        EXPECT_EQ(a->value(u"absent", u"fallback"), u"fallback");
        EXPECT_EQ(a->stringTable(), &table);
    }
}

}  // namespace
