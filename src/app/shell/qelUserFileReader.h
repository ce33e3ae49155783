// The reader of the game's own list files (the player list, the high scores): the file must be an
// "xui" document; the reader sees every element under the root, in document order. Files from the
// user's folder are never trusted: no string table (an '@' in a name stays text) and no external
// entities.
#pragma once
#include <string>
#include <vector>

#include "xmlParser.h"

class qelUserFileReader : protected xmlParser {
public:
    enum class Result { Absent, Read, Damaged };

    qelUserFileReader() { setExternalEntitiesRefused(true); }

    // Read: the file parsed and its root is "xui". Absent: nothing stands at a disk path, or no
    // archive entry has the name. Damaged: something is there but it is no such document (what
    // was read from it must be thrown away); an unknown encoding is damage too.
    Result read(const std::u16string &path);

    // The records made (Record::fromAttributes) from every element of that full name, in document
    // order: the root's children only, or at any depth. Not Read: no records.
    template <typename Record>
    static Result readRecords(const std::u16string &path, const std::u16string &elementName, bool anyDepth,
                              std::vector<Record> &records);

protected:
    // Each element below the root, with its full name ("qz:playeronlist") and its depth (1 for a
    // child of the root).
    virtual void element(const std::u16string &name, const xmlAttributes &attributes, int depth) = 0;

private:
    void startElement(const std::u16string &name, const xmlAttributes &attributes) override;
    void endElement(const std::u16string &name) override;

    int m_depth = 0;
    bool m_rootIsDocument = false;
};

template <typename Record>
qelUserFileReader::Result qelUserFileReader::readRecords(const std::u16string &path, const std::u16string &elementName,
                                                         bool anyDepth, std::vector<Record> &records) {
    class Reader : public qelUserFileReader {
    public:
        Reader(const std::u16string &name, bool any, std::vector<Record> &out)
            : m_name(name), m_anyDepth(any), m_out(out) {}

    private:
        void element(const std::u16string &name, const xmlAttributes &attributes, int depth) override {
            if ((m_anyDepth || depth == 1) && name == m_name) m_out.push_back(Record::fromAttributes(attributes));
        }
        const std::u16string &m_name;
        bool m_anyDepth;
        std::vector<Record> &m_out;
    };
    records.clear();
    const Result result = Reader(elementName, anyDepth, records).read(path);
    if (result != Result::Read) records.clear();
    return result;
}
