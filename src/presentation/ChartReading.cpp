/*
 * Turns a chart description into one text that reads it out: the title, then each axis with its
 * range, then the legends, bands and marker labels. A group with nothing in it is left out.
 * Sentences and list items are joined with separators that are translated in context
 * "ChartReading".
 */
#include "presentation/ChartReading.h"

#include "data/NumberText.h"
#include "i18n/Translate.h"

#include <vector>

namespace servosel {

namespace {

std::string joined(const std::vector<std::string>& parts, const std::string& separator)
{
    std::string text;
    for (const std::string& part : parts)
        text += (text.empty() ? "" : separator) + part;
    return text;
}

std::string axisText(const char* sentence, const ChartAxis& axis)
{
    return fillIn(translate("ChartReading", sentence), {axis.title, formatNumber(axis.low), formatNumber(axis.high)});
}

} // namespace

std::string chartReading(const ChartDescription& chart)
{
    const std::string listSeparator = translate("ChartReading", "、");
    // The axis sentences are only marked for translation here; axisText translates them.
    std::vector<std::string> sentences{chart.title, axisText(QT_TRANSLATE_NOOP("ChartReading", "横轴：%1，%2 至 %3"), chart.x),
                                       axisText(QT_TRANSLATE_NOOP("ChartReading", "左纵轴：%1，%2 至 %3"), chart.y)};
    if (chart.rightAxis)
        sentences.push_back(axisText(QT_TRANSLATE_NOOP("ChartReading", "右纵轴：%1，%2 至 %3"), *chart.rightAxis));
    std::vector<std::string> legends;
    for (const ChartLine& line : chart.lines)
        legends.push_back(line.legend);
    if (!legends.empty())
        sentences.push_back(fillIn(translate("ChartReading", "曲线：%1"), {joined(legends, listSeparator)}));
    std::vector<std::string> bands;
    for (const ChartBand& band : chart.bands)
        bands.push_back(fillIn(translate("ChartReading", "%1 %2 至 %3"), {band.label, formatNumber(band.start), formatNumber(band.end)}));
    if (!bands.empty())
        sentences.push_back(fillIn(translate("ChartReading", "区段：%1"), {joined(bands, listSeparator)}));
    std::vector<std::string> marks;
    for (const ChartMarker& marker : chart.markers)
        marks.push_back(marker.label);
    if (!marks.empty())
        sentences.push_back(fillIn(translate("ChartReading", "标记：%1"), {joined(marks, listSeparator)}));
    return joined(sentences, translate("ChartReading", "。"));
}

} // namespace servosel
