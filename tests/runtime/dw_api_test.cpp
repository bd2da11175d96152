// runtime/dw_api.h declares the part of libdw that the library uses itself,
// to build without libdw's headers; here it is checked against them.
#include <dwarf.h>
#include <elfutils/libdw.h>
#include <elfutils/libdwfl.h>
#include <zlib.h>

#include <cstddef>
#include <type_traits>

#include <gtest/gtest.h>

#include "dw_api.h"

namespace {

namespace dw = vessa::rt::dw;

static_assert(std::is_same_v<dw::Addr, Dwarf_Addr> && std::is_same_v<dw::Addr, GElf_Addr>);
static_assert(std::is_same_v<dw::Word, Dwarf_Word>);
static_assert(std::is_same_v<dw::Sym, GElf_Sym> && std::is_same_v<dw::Shdr, GElf_Shdr>);

// The caller provides the storage of a Die and libdw writes into it, so a dw::Die that is too
// small would be overrun and a shifted member would be read wrongly.
static_assert(sizeof(dw::Die) == sizeof(Dwarf_Die) && alignof(dw::Die) == alignof(Dwarf_Die));
static_assert(offsetof(dw::Die, addr) == offsetof(Dwarf_Die, addr) && offsetof(dw::Die, cu) == offsetof(Dwarf_Die, cu) &&
              offsetof(dw::Die, abbrev) == offsetof(Dwarf_Die, abbrev) &&
              offsetof(dw::Die, padding) == offsetof(Dwarf_Die, padding__));
static_assert(sizeof(dw::Attribute) == sizeof(Dwarf_Attribute));
static_assert(offsetof(dw::Attribute, code) == offsetof(Dwarf_Attribute, code) &&
              offsetof(dw::Attribute, form) == offsetof(Dwarf_Attribute, form) &&
              offsetof(dw::Attribute, valp) == offsetof(Dwarf_Attribute, valp) &&
              offsetof(dw::Attribute, cu) == offsetof(Dwarf_Attribute, cu));
// Here the data goes the other way: libdw reads the structure and calls through it. Members of
// equal size could change places without changing the total, so the offsets below are needed as
// well.
static_assert(sizeof(dw::Callbacks) == sizeof(Dwfl_Callbacks));
static_assert(offsetof(dw::Callbacks, findElf) == offsetof(Dwfl_Callbacks, find_elf) &&
              offsetof(dw::Callbacks, findDebuginfo) == offsetof(Dwfl_Callbacks, find_debuginfo) &&
              offsetof(dw::Callbacks, sectionAddress) == offsetof(Dwfl_Callbacks, section_address) &&
              offsetof(dw::Callbacks, debuginfoPath) == offsetof(Dwfl_Callbacks, debuginfo_path));

// Taking both sides as int converts them first, so constants of different enumeration types are
// compared by value.
constexpr bool same(int ours, int theirs) { return ours == theirs; }

// A wrong tag would still compile and run in the library and merely fail to match entries, so the
// mistake has to be caught here.
static_assert(same(dw::TagClass, DW_TAG_class_type) && same(dw::TagEntryPoint, DW_TAG_entry_point) &&
              same(dw::TagLexicalBlock, DW_TAG_lexical_block) && same(dw::TagStructure, DW_TAG_structure_type) &&
              same(dw::TagUnion, DW_TAG_union_type) && same(dw::TagInlinedSubroutine, DW_TAG_inlined_subroutine) &&
              same(dw::TagModule, DW_TAG_module) && same(dw::TagTryBlock, DW_TAG_try_block) &&
              same(dw::TagCatchBlock, DW_TAG_catch_block) && same(dw::TagSubprogram, DW_TAG_subprogram) &&
              same(dw::TagNamespace, DW_TAG_namespace));
static_assert(same(dw::AtName, DW_AT_name) && same(dw::AtCompDir, DW_AT_comp_dir) && same(dw::AtCallFile, DW_AT_call_file) &&
              same(dw::AtCallLine, DW_AT_call_line) && same(dw::AtLinkageName, DW_AT_linkage_name) &&
              same(dw::AtMipsLinkageName, DW_AT_MIPS_linkage_name));

// Two function types of the same shape: as many parameters, each and the
// result of the same size (the opaque types differ by name only).
template <typename T>
constexpr std::size_t sizeOf() {
  // sizeof(void) is not valid standard C++, and the branch not taken is never instantiated. No
  // object type has size 0, so a void result matches only another void.
  if constexpr (std::is_void_v<T>) {
    return 0;
  } else {
    return sizeof(T);
  }
}

// The general case is false, so anything but two plain function pointers fails the assertion.
template <typename A, typename B>
struct SameShape : std::false_type {};
// Only sizes count: int matches unsigned, and a pointer matches a pointer to another type, but a
// 32-bit parameter does not match a 64-bit one.
template <typename RA, typename... PA, typename RB, typename... PB>
struct SameShape<RA (*)(PA...), RB (*)(PB...)>
    : std::bool_constant<sizeof...(PA) == sizeof...(PB) && sizeOf<RA>() == sizeOf<RB>() &&
                         ((sizeof(PA) == sizeof(PB)) && ...)> {};

// (libdw's declarations carry nonnull attributes, which a type drops.)
#pragma GCC diagnostic ignored "-Wignored-attributes"
#define SAME_SHAPE(member, function) \
  static_assert(SameShape<decltype(dw::Api::member), decltype(&function)>::value, #function)

SAME_SHAPE(begin, dwfl_begin);
SAME_SHAPE(end, dwfl_end);
SAME_SHAPE(reportBegin, dwfl_report_begin);
SAME_SHAPE(reportElf, dwfl_report_elf);
SAME_SHAPE(reportEnd, dwfl_report_end);
SAME_SHAPE(addrModule, dwfl_addrmodule);
SAME_SHAPE(moduleGetSrc, dwfl_module_getsrc);
SAME_SHAPE(lineInfo, dwfl_lineinfo);
SAME_SHAPE(lineCompDir, dwfl_line_comp_dir);
SAME_SHAPE(moduleAddrDie, dwfl_module_addrdie);
SAME_SHAPE(moduleGetSymtab, dwfl_module_getsymtab);
SAME_SHAPE(moduleGetSymInfo, dwfl_module_getsym_info);
SAME_SHAPE(child, dwarf_child);
SAME_SHAPE(siblingOf, dwarf_siblingof);
SAME_SHAPE(hasPc, dwarf_haspc);
SAME_SHAPE(tag, dwarf_tag);
SAME_SHAPE(attr, dwarf_attr);
SAME_SHAPE(attrIntegrate, dwarf_attr_integrate);
SAME_SHAPE(formString, dwarf_formstring);
SAME_SHAPE(formUdata, dwarf_formudata);
SAME_SHAPE(getSrcFiles, dwarf_getsrcfiles);
SAME_SHAPE(fileSrc, dwarf_filesrc);
SAME_SHAPE(buildIdFindElf, dwfl_build_id_find_elf);
SAME_SHAPE(buildIdFindDebuginfo, dwfl_build_id_find_debuginfo);
SAME_SHAPE(offlineSectionAddress, dwfl_offline_section_address);
SAME_SHAPE(crc32, crc32);

TEST(DwApi, MatchesTheLibdwHeaders) { SUCCEED() << "checked at compile time"; }

}  // namespace
