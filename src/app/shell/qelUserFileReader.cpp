#include "qelUserFileReader.h"

#include "EncodingException.h"
#include "qelSaveFile.h"

qelUserFileReader::Result qelUserFileReader::read(const std::u16string &path) {
    m_depth = 0;
    m_rootIsDocument = false;
    try {
        if (parseFile(path, false) && m_rootIsDocument) return Result::Read;
    } catch (const EncodingException &) {
        // An encoding the reader does not know makes the file as unreadable as broken XML does.
    }
    // An archive name that does not parse counts as absent: nothing of the user's is at stake.
    return isDiskPath(path) && qelSaveFile::exists(path) ? Result::Damaged : Result::Absent;
}

void qelUserFileReader::startElement(const std::u16string &name, const xmlAttributes &attributes) {
    if (m_depth++ == 0) {
        m_rootIsDocument = name == u"xui";
        return;
    }
    if (m_rootIsDocument) element(name, attributes, m_depth - 1);
}

void qelUserFileReader::endElement(const std::u16string &) { --m_depth; }
