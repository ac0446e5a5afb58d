# Turns the help text (packaging/leggimi.txt, UTF-8) into the plain text of
# LEGGIMI.txt (format=txt) or the help page (format=html). The text's marks:
# "# " a title, "## " a section, "- " a list item, "1. " a numbered item,
# two leading spaces the continuation of an item, "[[picture FILE WIDTH
# HEIGHT TEXT]]" a picture with its size and its text for those who cannot
# see it (in the page only; pictures on consecutive lines stand side by
# side), a blank line between paragraphs; @VERSION@ is the program's version,
# @DATA_DAY@ the day the municipality list is current to (data_day,
# YYYY-MM-DD), written with the article before it by the program's own
# function (the program day_words): "al @DATA_DAY@" becomes "al 22 gennaio
# 2024", "all'8 gennaio 2024" or "al 1º giugno 2024".
# The page holds everything in its main landmark, and before the first
# section a short table of contents that links to every section ("## "),
# each of which takes an id made from its title.
function escape(text) {
    gsub(/&/, "\\&amp;", text); gsub(/</, "\\&lt;", text); gsub(/>/, "\\&gt;", text)
    return text
}
function close_block() {
    if (block == "p") print "<p>" escape(buffer) "</p>"
    else if (block == "ul" || block == "ol") { print "<li>" escape(buffer) "</li>"; print "</" block ">" }
    else if (block == "pictures") print (pictures > 1 ? "<p class=\"pictures\">" : "<p>") buffer "</p>"
    block = ""; buffer = ""
}
function start(kind, text) {
    if (block == kind && (kind == "ul" || kind == "ol")) print "<li>" escape(buffer) "</li>"
    else { close_block(); if (kind == "ul" || kind == "ol") print "<" kind ">" }
    block = kind; buffer = text
}
# The id of a section's title: its letters and digits in lower case, accents
# dropped, with a hyphen for every run of anything else.
function anchor(title,    id) {
    id = tolower(title)
    gsub(/à|á/, "a", id); gsub(/è|é/, "e", id); gsub(/ì|í/, "i", id); gsub(/ò|ó/, "o", id); gsub(/ù|ú/, "u", id)
    gsub(/[^a-z0-9]+/, "-", id); gsub(/^-|-$/, "", id)
    return id == "" ? "sezione" : id
}
# Reads the sections' titles from the text before the page is written, and
# gives each an id that no other section has.
function read_sections(file,    line, id, count) {
    while ((getline line < file) > 0) {
        if (line !~ /^## /) continue
        id = anchor(substr(line, 4))
        count = ++used[id]
        section_title[++sections] = substr(line, 4)
        section_id[sections] = count > 1 ? id "-" count : id
    }
    close(file)
}
function print_contents(    i) {
    print "<nav aria-labelledby=\"indice\">"
    print "<p id=\"indice\">In questa pagina:</p>"
    print "<ul>"
    for (i = 1; i <= sections; i++) print "<li><a href=\"#" section_id[i] "\">" escape(section_title[i]) "</a></li>"
    print "</ul>"
    print "</nav>"
}
BEGIN {
    if (format == "html") {
        read_sections(ARGV[1])
        print "<!DOCTYPE html>"
        print "<html lang=\"it\">"
        print "<head>"
        print "<meta charset=\"utf-8\">"
        print "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
        print "<title>Velmaroc: calcolo del codice fiscale</title>"
        print "<style>body{font-family:sans-serif;max-width:42em;margin:2em auto;padding:0 1em;line-height:1.5}img{max-width:100%;height:auto}.pictures{display:flex;gap:1em;align-items:flex-start}.pictures img{min-width:0}</style>"
        print "</head>"
        print "<body>"
        print "<main>"
    }
}
# The day in words after `article` (il, al, dal, del, nel, or - for none).
function day_after(article,    command, words) {
    command = "\"" day_words "\" " article " " data_day
    if ((command | getline words) <= 0) { print "make-help: " command " failed" > "/dev/stderr"; exit 1 }
    close(command)
    return words
}
# Each article before the mark, as a word of its own, takes the day with
# it; an article with a capital (a sentence's first word) keeps it.
function put_day(line,    articles, count, i, mark, at, words) {
    count = split("dal del nel il al Dal Del Nel Il Al", articles, " ")
    for (i = 1; i <= count; i++) {
        mark = articles[i] " @DATA_DAY@"
        while ((at = index(line, mark)) > 0 && (at == 1 || substr(line, at - 1, 1) ~ /[ (]/)) {
            words = day_after(tolower(articles[i]))
            if (articles[i] != tolower(articles[i])) words = toupper(substr(words, 1, 1)) substr(words, 2)
            line = substr(line, 1, at - 1) words substr(line, at + length(mark))
        }
    }
    if (index(line, "@DATA_DAY@") > 0) gsub(/@DATA_DAY@/, day_after("-"), line)
    return line
}
{ gsub(/@VERSION@/, version); if (index($0, "@DATA_DAY@") > 0) $0 = put_day($0) }
format == "txt" {
    line = $0
    if (line ~ /^\[\[picture .*\]\]$/) { skip_blank = 1; next }
    if (line == "" && skip_blank) { skip_blank = 0; next }
    skip_blank = 0
    if (line ~ /^# /) { title = substr(line, 3); print title; underline = title; gsub(/./, "=", underline); print underline; next }
    if (line ~ /^## /) { title = substr(line, 4); print title; underline = title; gsub(/./, "-", underline); print underline; next }
    print line
    next
}
format == "html" {
    line = $0
    if (line == "") { close_block(); next }
    if (line ~ /^\[\[picture .*\]\]$/) {
        if (block != "pictures") { close_block(); block = "pictures"; buffer = ""; pictures = 0 }
        split(substr(line, 11, length(line) - 12), part, " ")
        text = substr(line, 11 + length(part[1] part[2] part[3]) + 3, length(line) - 12 - length(part[1] part[2] part[3]) - 3)
        gsub(/"/, "\\&quot;", text)
        buffer = buffer (pictures++ > 0 ? " " : "") "<img src=\"" part[1] "\" width=\"" part[2] "\" height=\"" part[3] "\" alt=\"" text "\">"
        next
    }
    if (line ~ /^# /) { close_block(); print "<h1>" escape(substr(line, 3)) "</h1>"; next }
    if (line ~ /^## /) {
        close_block()
        if (++section == 1) print_contents()
        print "<h2 id=\"" section_id[section] "\">" escape(substr(line, 4)) "</h2>"
        next
    }
    if (line ~ /^- /) { start("ul", substr(line, 3)); next }
    if (line ~ /^[0-9]+\. /) { start("ol", substr(line, index(line, " ") + 1)); next }
    if (line ~ /^  / && (block == "ul" || block == "ol")) { sub(/^ +/, "", line); buffer = buffer " " line; next }
    if (block == "p") buffer = buffer " " line
    else start("p", line)
}
END {
    if (format == "html") { close_block(); print "</main>"; print "</body>"; print "</html>" }
}
