#pragma once

#include <QList>
#include <map>

// The members of a control array by their indexes, which need not be contiguous. The array only
// looks the controls up; their parents own them.
template <class T> class ControlArray {
public:
    class const_iterator {
    public:
        using Inner = typename std::map<int, T*>::const_iterator;
        explicit const_iterator(Inner inner) : inner_(inner) {}
        T* operator*() const { return inner_->second; }
        const_iterator& operator++() {
            ++inner_;
            return *this;
        }
        bool operator==(const const_iterator& other) const = default;

    private:
        Inner inner_;
    };

    // A second control with an index already taken replaces the first.
    void add(T* control) { members_[control->index()] = control; }
    T* operator[](int index) const {
        const auto found = members_.find(index);
        return found == members_.end() ? nullptr : found->second;
    }
    bool contains(int index) const { return members_.count(index) != 0; }
    int size() const { return static_cast<int>(members_.size()); }

    QList<int> indexes() const {
        QList<int> result;
        for (const auto& [index, control] : members_)
            result.append(index);
        return result;
    }
    // The members in the order of their indexes.
    const_iterator begin() const { return const_iterator(members_.cbegin()); }
    const_iterator end() const { return const_iterator(members_.cend()); }

private:
    std::map<int, T*> members_;
};
