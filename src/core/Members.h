#pragma once

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <string_view>

namespace Velq {

/// The members that a record's BOOST_DESCRIBE_STRUCT lists, those of its bases first.
template <class T>
using MembersOf = boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

/// Calls `visit(member)` for each; `member.name` and `member.pointer` are constants.
template <class T, class Visit>
void ForEachMember(Visit&& visit)
{
    boost::mp11::mp_for_each<MembersOf<T>>(visit);
}

namespace Detail {

template <template <class...> class Pack, class... Members>
constexpr std::size_t IndexOfMember(Pack<Members...>, std::string_view name)
{
    std::size_t index = 0;
    (void)((name == Members::name || (++index, false)) || ...);
    return index;
}

} // namespace Detail

/// Copies each listed member of `from` to the listed member of `to` that has the same name and can take its value.
/// Members without such a partner are left alone.
template <class From, class To>
void CopyMatchingMembers(const From& from, To& to)
{
    ForEachMember<To>([&]<class Target>(Target) {
        constexpr std::size_t index = Detail::IndexOfMember(MembersOf<From>(), Target::name);
        if constexpr (index < boost::mp11::mp_size<MembersOf<From>>::value) {
            using Source = boost::mp11::mp_at_c<MembersOf<From>, index>;
            if constexpr (std::is_assignable_v<decltype(to.*Target::pointer), decltype(from.*Source::pointer)>)
                to.*Target::pointer = from.*Source::pointer;
        }
    });
}

} // namespace Velq
