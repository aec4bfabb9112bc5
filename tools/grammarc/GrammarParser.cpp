/*
 * Turns the text of one source into rules by recursive descent. The lexer delivers one token at a
 * time and converts strings to Windows-1251; the parser keeps a single token of lookahead in tok_
 * and goes from rule through choice and sequence to element, which returns to choice for bracketed
 * bodies. Any fault is thrown as a ParseFault and becomes a diagnostic in ParseGrammarSource.
 */
#include "GrammarParser.h"

#include "Cp1251.h"

#include <stdexcept>

namespace qarven::grammarc {

namespace {

struct Token {
    enum class Kind { Name, Number, String, Punct, End } kind = Kind::End;
    // For a string this is the text after escapes are resolved, without its quotes.
    std::string text;
    int line = 0;
    bool spaced = false;  // blanks or a comment stand before it
};

bool isNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Carries no file name, because the lexer does not know it; ParseGrammarSource adds it.
struct ParseFault {
    int line;
    std::string message;
};

class Lexer {
public:
    explicit Lexer(const std::string& text) : s_(text) {}

    Token next()
    {
        const size_t before = at_;
        skipBlanksAndComments();
        Token t;
        t.line = line_;
        t.spaced = at_ != before;
        // The token keeps its default kind End, and asking again gives End again because at_ no
        // longer moves.
        if (at_ >= s_.size())
            return t;
        const char c = s_[at_];
        if (isNameStart(c)) {
            t.kind = Token::Kind::Name;
            while (at_ < s_.size() && (isNameStart(s_[at_]) || isDigit(s_[at_])))
                t.text += s_[at_++];
        } else if (isDigit(c)) {
            t.kind = Token::Kind::Number;
            while (at_ < s_.size() && isDigit(s_[at_]))
                t.text += s_[at_++];
        } else if (c == '"') {
            t.kind = Token::Kind::String;
            t.text = quoted();
        } else if (std::string("=|;()[]{},:#").find(c) != std::string::npos) {
            t.kind = Token::Kind::Punct;
            t.text = c;
            ++at_;
        } else {
            throw ParseFault{line_, std::string("unexpected character '") + c + "'"};
        }
        return t;
    }

private:
    void skipBlanksAndComments()
    {
        while (at_ < s_.size()) {
            if (s_[at_] == '\n') {
                ++line_;
                // The cast keeps bytes from 0x80 up, as in UTF-8 text, from comparing as negative
                // and passing for blanks where char is signed.
                ++at_;
            } else if (static_cast<unsigned char>(s_[at_]) <= ' ') {
                ++at_;
            } else if (s_.compare(at_, 2, "//") == 0) {
                // Stops on the line break rather than past it, so that the next turn of the outer
                // loop counts the line.
                while (at_ < s_.size() && s_[at_] != '\n')
                    ++at_;
            } else {
                return;
            }
        }
    }

    // A double-quoted text with the escapes \" \\ \r \n \t \xHH; UTF-8 in the source, Windows-1251 out.
    std::string quoted()
    {
        // Called with at_ on the opening quote; on return at_ is just past the closing one.
        ++at_;
        std::string utf8;
        for (;;) {
            if (at_ >= s_.size() || s_[at_] == '\n')
                throw ParseFault{line_, "unterminated string"};
            char c = s_[at_++];
            if (c == '"')
                break;
            if (c != '\\') {
                utf8 += c;
                continue;
            }
            if (at_ >= s_.size())
                throw ParseFault{line_, "unterminated string"};
            c = s_[at_++];
            switch (c) {
            case '"': case '\\': utf8 += c; break;
            case 'r': utf8 += '\r'; break;
            case 'n': utf8 += '\n'; break;
            case 't': utf8 += '\t'; break;
            case 'x': {
                // The subtraction cannot wrap, since at_ never exceeds the size here.
                if (s_.size() - at_ < 2)
                    throw ParseFault{line_, "\\x needs two hexadecimal digits"};
                // \xHH names a Windows-1251 byte.
                const char byte = static_cast<char>(std::stoi(s_.substr(at_, 2), nullptr, 16));
                // The byte is turned into UTF-8 like its surroundings, so the whole text can be
                // converted once at the end.
                utf8 += Cp1251ToUtf8(std::string_view(&byte, 1));
                at_ += 2;
                break;
            }
            default:
                throw ParseFault{line_, std::string("unknown escape \\") + c};
            }
        }
        // Converting back exposes a loss: a character without a Windows-1251 code does not return
        // as the same UTF-8.
        const std::string text = Utf8ToCp1251(utf8);
        if (Cp1251ToUtf8(text) != utf8)
            throw ParseFault{line_, "a character of this string has no Windows-1251 code"};
        return text;
    }

    const std::string& s_;
    size_t at_ = 0;
    int line_ = 1;
};

class Parser {
public:
    // Reading the first token here sets up the rule that the other methods keep: tok_ is the first
    // token not yet consumed.
    Parser(const std::string& file, const std::string& text) : file_(file), lexer_(text) { advance(); }

    void rules(Grammar& grammar)
    {
        while (tok_.kind != Token::Kind::End)
            grammar.rules.push_back(rule());
    }

private:
    void advance() { tok_ = lexer_.next(); }
    // The kind is compared too, so that a quoted ";" is not taken for the end of a rule.
    bool isPunct(const char* p) const { return tok_.kind == Token::Kind::Punct && tok_.text == p; }
    bool isWord(const char* w) const { return tok_.kind == Token::Kind::Name && tok_.text == w; }
    [[noreturn]] void fail(const std::string& what) const
    {
        throw ParseFault{tok_.line, what + (tok_.kind == Token::Kind::End ? " at the end of the file" : " before '" + tok_.text + "'")};
    }
    void expect(const char* p)
    {
        if (!isPunct(p))
            fail(std::string("expected '") + p + "'");
        advance();
    }
    std::string name(const char* what)
    {
        if (tok_.kind != Token::Kind::Name)
            fail(std::string("expected ") + what);
        std::string n = tok_.text;
        advance();
        return n;
    }
    std::string string(const char* what)
    {
        if (tok_.kind != Token::Kind::String)
            fail(std::string("expected ") + what);
        std::string s = tok_.text;
        advance();
        return s;
    }
    Location here() const { return {file_, tok_.line}; }

    // No value means there was no "as" at all, which stays distinct from a shown name that is
    // given but empty.
    std::optional<std::string> shownName()
    {
        if (!isWord("as"))
            return std::nullopt;
        advance();
        return string("the shown name after 'as'");
    }

    Rule rule()
    {
        Rule r;
        r.where = here();
        r.name = name("a rule name");
        r.shown = shownName();
        expect("=");
        r.body = choice();
        expect(";");
        return r;
    }

    // Gives at least one sequence, though it may have no elements: a body of "a" | yields two
    // alternatives, the second empty.
    Choice choice()
    {
        Choice c{sequence()};
        while (isPunct("|")) {
            advance();
            c.push_back(sequence());
        }
        return c;
    }

    // Stops without consuming at the first token that cannot begin an element, such as | or a
    // closing bracket, and leaves it to the caller to accept or refuse. The word "as" is reserved
    // and so cannot begin an element.
    Sequence sequence()
    {
        Sequence s;
        while (tok_.kind == Token::Kind::String || (tok_.kind == Token::Kind::Name && !isWord("as")) ||
               isPunct("(") || isPunct("[") || isPunct("{"))
            s.push_back(element());
        return s;
    }

    Element element()
    {
        Element e;
        e.where = here();
        if (tok_.kind == Token::Kind::Name) {
            // A label and a call both begin with a name; only the colon after it tells them apart.
            // With a label, the location moves on to the name that follows.
            std::string first = name("a name");
            if (isPunct(":")) {
                advance();
                e.label = first;
                e.where = here();
                first = name("a rule or action name after the label");
            }
            primaryName(e, first);
        } else if (tok_.kind == Token::Kind::String) {
            e.kind = Element::Kind::Terminal;
            e.text = string("a terminal");
            // Thrown directly with the element's line, because tok_ has already moved on and fail
            // would report the following token.
            if (e.text.empty())
                throw ParseFault{e.where.line, "a terminal cannot be empty"};
        } else {
            const std::string open = tok_.text;
            const char* close = open == "(" ? ")" : open == "[" ? "]" : "}";
            e.kind = open == "(" ? Element::Kind::Group : open == "[" ? Element::Kind::Optional : Element::Kind::Repeat;
            advance();
            e.body = choice();
            expect(close);
        }
        e.shown = shownName();
        return e;
    }

    void primaryName(Element& e, const std::string& n)
    {
        // The word is reserved: it becomes an empty node and takes neither arguments nor data.
        if (n == "empty") {
            e.kind = Element::Kind::Empty;
            return;
        }
        e.kind = Element::Kind::Call;
        e.text = n;
        // In A(x) the bracket opens arguments, while in A (x) it is left for sequence to read as a
        // group.
        if (isPunct("(") && !tok_.spaced) {  // an argument list follows its action's name directly
            advance();
            // Set even for (), so that an empty list can be told from none.
            e.hasArgs = true;
            if (!isPunct(")")) {
                e.args.push_back(name("an argument label"));
                while (isPunct(",")) {
                    advance();
                    e.args.push_back(name("an argument label"));
                }
            }
            expect(")");
        }
        if (isPunct("#")) {
            advance();
            if (tok_.kind == Token::Kind::Number) {
                // Cutting to six digits keeps stoi within range for a number of any length. The
                // length test then refuses what was cut and also leading zeros beyond three
                // digits: 255 passes, 256 fails by value, 0005 by length.
                e.userByte = std::stoi(tok_.text.substr(0, 6));
                if (tok_.text.size() > 3 || e.userByte > 255)
                    fail("a user byte is 0 to 255");
                advance();
            } else {
                expect("{");
                e.hasKeywords = true;
                // Commas between keywords are optional. An unclosed list ends in a fault, because
                // string refuses the End token.
                while (!isPunct("}")) {
                    e.keywords.push_back(string("a keyword of the list"));
                    if (isPunct(","))
                        advance();
                }
                advance();
                if (e.keywords.empty())
                    fail("a keyword list needs a keyword");
            }
        }
    }

    std::string file_;
    Lexer lexer_;
    Token tok_;
};

}  // namespace

void ParseGrammarSource(const std::string& fileName, const std::string& text, Grammar& grammar,
                        std::vector<Diagnostic>& diagnostics)
{
    // Reading stops at the first fault, so a source adds at most one diagnostic here; rules
    // completed before it stay in grammar.
    try {
        Parser(fileName, text).rules(grammar);
    } catch (const ParseFault& fault) {
        diagnostics.push_back({{fileName, fault.line}, fault.message});
    }
}

}  // namespace qarven::grammarc
