#!/usr/bin/perl
# Writes the Unicode equivalents of the URW symbol fonts as rows of the symbol-font table
# (family, code, U+XXXX), from the Adobe Symbol and Zapf Dingbats encodings that Perl's Encode
# carries (see data/unicode/adobe-encodings.LICENSE). Run by the build:
#
#     perl scripts/adobe-encoding-rows.pl OUTPUT.tsv
#
# Codes below 32 are controls, not symbols; codes the encodings send to the private-use area
# (Adobe's own code points for pieces of large brackets) have no Unicode equivalent.
use strict;
use warnings;
use Encode ();

my %encodings = (
    'Standard Symbols PS' => 'AdobeSymbol',
    'Standard Symbols L'  => 'AdobeSymbol',
    'D050000L'            => 'AdobeZdingbat',
    'Dingbats'            => 'AdobeZdingbat',
);

die "usage: $0 OUTPUT.tsv\n" unless @ARGV == 1;
my $rows = "# Written by scripts/adobe-encoding-rows.pl from Perl's Encode.\n";
for my $family (sort keys %encodings) {
    my $encoding = Encode::find_encoding($encodings{$family})
        or die "Perl's Encode has no $encodings{$family}\n";
    my $count = 0;
    for my $code (32 .. 255) {
        my $text = $encoding->decode(chr($code), Encode::FB_QUIET);
        next unless defined $text && length($text) == 1;
        my $point = ord($text);
        next if $point == 0xFFFD || ($point >= 0xE000 && $point <= 0xF8FF);
        $rows .= sprintf("%s\t%d\tU+%04X\n", $family, $code, $point);
        ++$count;
    }
    die "$encodings{$family} gave no rows\n" unless $count > 150;
}
my $temporary = "$ARGV[0].new";
open(my $out, '>', $temporary) or die "$temporary: $!\n";
print $out $rows;
close($out) or die "$temporary: $!\n";
rename($temporary, $ARGV[0]) or die "$ARGV[0]: $!\n";
