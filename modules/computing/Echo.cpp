/*
 * Builds the command-line echo texts with Format; nothing is printed here.
 */
#include "Echo.h"

#include "Text.h"

namespace vo6 {

std::string EchoInputsHead(std::string_view upperKey) {
    std::string name(upperKey);
    // For example, "A" becomes "A.TXT" and "A.TXT" stays as it is. Any ".TXT" in the name counts,
    // not only a final one.
    if (name.find(".TXT") == std::string::npos) name += ".TXT";
    return "㈠：输入数据：\n" + Format("数据文件名称：=%s \n", name.c_str());
}

std::string EchoNodes(std::span<const Point3> nodes, int first, int last) {
    std::string text;
    // A last past the span's end shortens the list. A negative first turns huge as size_t and
    // yields an empty text.
    for (int i = first; i <= last && static_cast<std::size_t>(i) < nodes.size(); ++i)
        text += Format("pt%i= %0.4lf %0.4lf %0.4lf \n", i, nodes[i].x, nodes[i].y, nodes[i].z);
    return text;
}

std::string EchoLengths(std::span<const double> lengths, int count) {
    std::string text = "2：各线段长度：\n";
    for (int i = 1; i <= count && static_cast<std::size_t>(i) < lengths.size(); ++i)
        text += Format("%i# 线长 = %0.4lf \n", i, lengths[i]);
    return text;
}

}  // namespace vo6
