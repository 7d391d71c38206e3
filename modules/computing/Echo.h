// What the transition and star commands print on the command line: their inputs, nodes and lengths, with
// four decimals.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Geometry.h"

namespace vo6 {

// "㈠：输入数据：" and the key's file name: the key as typed, upper-cased, with ".TXT" unless it holds one.
std::string EchoInputsHead(std::string_view upperKey);

// nodes[first..last], one "pt%i= %0.4lf %0.4lf %0.4lf " line each.
std::string EchoNodes(std::span<const Point3> nodes, int first, int last);

// "2：各线段长度：" and lengths[1..count], one "%i# 线长 = %0.4lf " line each.
std::string EchoLengths(std::span<const double> lengths, int count);

}  // namespace vo6
