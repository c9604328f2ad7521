#include "engine/EngineErrorReporter.h"

#include <utility>

EngineErrorReporter::EngineErrorReporter(std::function<void(const QString &)> showBox,
                                         QObject *parent)
    : QObject(parent), m_showBox(std::move(showBox))
{
}

void EngineErrorReporter::report(const QString &text)
{
    if (m_open || !m_showBox)
        return;
    m_open = true;
    m_showBox(text);
    m_open = false;
}
