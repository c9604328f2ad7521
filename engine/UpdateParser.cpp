/*
 * Turns one line of the self-update's output into a status and a version. The line starts as its
 * own status with the known version kept; the marker test runs first, then the tests on how the
 * line begins, which can overwrite its result. No state passes between calls except the version
 * handed in.
 */
#include "engine/UpdateParser.h"

#include "engine/EngineWords.h"

#include <QRegularExpression>

namespace {

const QRegularExpression &versionPattern()
{
    // At least one point is required: "2024.08.06" matches, a lone "2024" does not.
    static const QRegularExpression re(QStringLiteral("[0-9]+(?:\\.[0-9]+)+"));
    return re;
}

// The version the line holds from `from` on, else the fixed cut.
QString versionOr(const QString &from, const QString &cut)
{
    const QString v = versionNumberIn(from);
    return v.isEmpty() ? cut : v;
}

} // namespace

QString versionNumberIn(const QString &text)
{
    const qsizetype at = text.indexOf(QLatin1Char('@'));
    if (at >= 0) {
        const QRegularExpressionMatch m = versionPattern().match(
            text, at + 1, QRegularExpression::NormalMatch,
            QRegularExpression::AnchorAtOffsetMatchOption);
        return m.hasMatch() ? m.captured(0) : QString();
    }
    const QRegularExpressionMatch m = versionPattern().match(text);
    return m.hasMatch() ? m.captured(0) : QString();
}

UpdateLine parseUpdateLine(const QString &Text, const QString &currentVersion)
{
    UpdateLine out;
    out.estado = Text;
    out.versiondl = currentVersion;
    // versionSet tells a version that was reported again from one merely carried over.
    const auto setVersion = [&out](const QString &v) {
        out.versiondl = v;
        out.versionSet = true;
    };

    const qsizetype cv = Text.indexOf(EngineWords::CurrentVersionMarker); // exact case
    if (cv >= 0) {
        out.estado = EngineWords::CheckingVersion;
        const qsizetype after = cv + EngineWords::CurrentVersionMarker.size();
        setVersion(versionOr(Text.mid(after), Text.mid(after + 1, 11)));
    }

    const auto begins = [&Text](const QString &word) {
        return Text.startsWith(word, Qt::CaseInsensitive);
    };
    if (begins(EngineWords::UpToDateStart)) {
        out.estado = EngineWords::IsUpdated;
        const qsizetype at = Text.indexOf(QLatin1Char('@'));
        setVersion(versionOr(Text, at >= 0 ? Text.mid(at + 1, 11) : Text.left(11)));
    } else if (begins(EngineWords::UpdatingStart) || begins(EngineWords::WaitingStart)) {
        // Replaces the checking status if the marker was in this line too; a version found there
        // stays.
        out.estado = Text;
    } else if (begins(EngineWords::UpdatedStart)) {
        out.estado = EngineWords::HasBeenUpdated;
        setVersion(versionOr(Text, Text.right(11)));
    }
    return out;
}
