/*
 * Folds the captures one by one into a current stretch, which replaces the longest only when it
 * has more captures.
 */
#include "ScreenStillness.h"

void ScreenStillness::add(int frame, const std::string &picture) {
    if (picture.empty() || picture != m_picture)
        m_current = {frame, frame, picture.empty() ? 0 : 1};
    else
        m_current = {m_current.firstFrame, frame, m_current.captures + 1};
    m_picture = picture;
    if (m_current.captures > m_longest.captures) m_longest = m_current;
}
